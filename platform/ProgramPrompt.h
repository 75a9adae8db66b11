#pragma once
// The prompt through which the rules of input kept once for every window (GuardedApplication,
// a drawn button's keys) sound what they refuse. A program names its one prompt at its start;
// a test's scripted prompt stands in for it while it lives (ScriptedPrompt), so that a test
// hears what the windows it drives refuse, as it hears their own refusals.
class Prompt;

namespace ProgramPrompt {

void Set(Prompt* prompt);
Prompt* Get();

// `prompt` stands in for the program's prompt until it ends its stand-in; the last one to
// begin stands.
void BeginStandIn(Prompt& prompt);
void EndStandIn(Prompt& prompt);

// The refusal sound through the program's prompt; unheard while there is none.
void TellRefused();

}  // namespace ProgramPrompt
