#pragma once
// Whether another copy of a program is running: the first copy holds a lock file for as long
// as it runs, and a later copy finds it held. The lock goes with the process, also when it
// ends without tidying up, so a crashed copy never makes the next one look like a second.
#include <QString>
#include <memory>

class QLockFile;

class SingleInstance {
public:
    // `lockPath`: the lock file every copy of the program shares.
    explicit SingleInstance(const QString& lockPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another copy held the lock when this one was made.
    bool AnotherRunning() const { return !held_; }

    // The program's own probe, made on first use and kept until the program ends; `program`
    // names the lock in the temporary folder.
    static const SingleInstance& Of(const QString& program);

private:
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
};
