#pragma once
// "End the program at once", behind an interface so that tests see it asked for and live on.
class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    virtual void EndNow(int exitCode = 0) = 0;
};

class ProcessExit : public ProgramExit {
public:
    void EndNow(int exitCode = 0) override;  // leaves without running further handlers
};

class RecordingExit : public ProgramExit {
public:
    void EndNow(int exitCode = 0) override { ++requests; lastCode = exitCode; }
    int requests = 0;
    int lastCode = 0;
};
