#pragma once
// The last guard between a window's handler and the event loop. An error that no command
// caught would end the program there, and with it a journal the user has not saved yet; the
// guard shows it instead, puts the pointer back to the arrow and lets the program go on.
#include <QString>
#include <exception>
#include <functional>

class Prompt;

// The message for an error that reached the event loop.
QString EscapedErrorText(const std::exception_ptr& error);

// Runs `deliver`; an error it throws is shown through `prompt` and the event counts as not
// handled. Without a prompt the error goes on as before.
bool DeliverGuarded(Prompt* prompt, const std::function<bool()>& deliver);
