#pragma once
// The program's own prompt, with real message boxes, standing in as the program names it at its
// start (ProgramPrompt), with its refusal sounds counted.
#include "platform/ProgramPrompt.h"
#include "platform/Prompt.h"

class HeardPrompt : public QtPrompt {
public:
    HeardPrompt() { ProgramPrompt::BeginStandIn(*this); }
    ~HeardPrompt() override { ProgramPrompt::EndStandIn(*this); }
    HeardPrompt(const HeardPrompt&) = delete;
    HeardPrompt& operator=(const HeardPrompt&) = delete;
    int sounds = 0;

protected:
    void Sound() override { ++sounds; }
};
