#include "platform/ProgramPrompt.h"

#include "platform/Prompt.h"

#include <algorithm>
#include <vector>

namespace ProgramPrompt {

namespace {

Prompt*& Program()
{
    static Prompt* prompt = nullptr;
    return prompt;
}

std::vector<Prompt*>& StandIns()
{
    static std::vector<Prompt*> standIns;
    return standIns;
}

Prompt* Current() { return StandIns().empty() ? Program() : StandIns().back(); }

}  // namespace

void Set(Prompt* prompt) { Program() = prompt; }

Prompt* Get() { return Current(); }

void BeginStandIn(Prompt& prompt) { StandIns().push_back(&prompt); }

void EndStandIn(Prompt& prompt)
{
    auto& standIns = StandIns();
    standIns.erase(std::remove(standIns.begin(), standIns.end(), &prompt), standIns.end());
}

void TellRefused()
{
    if (Prompt* prompt = Current())
        prompt->TellRefused();
}

}  // namespace ProgramPrompt
