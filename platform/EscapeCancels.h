#pragma once
// Escape cancels every dialog, as its Cancel button (or, where it has none, its one way out)
// does, whichever of its boxes has the focus and whatever that box does with other keys. A
// dialog says what cancelling it means in its reject(), which its close box calls too; nothing
// else in a dialog decides whether Escape closes it. A dialog left open by Escape took the
// letters typed next into its name box.
//
// A question (a message box, a box that asks for a name) is left to its own rule: Escape
// presses its escape button (QuestionKeys). A list or menu dropped down from a box is a window
// of its own and closes on Escape itself. Escape obeys the rules of held keys first: a held
// Escape from before the dialog came up cancels nothing (HeldIntoDialog).
//
// The application object asks it for every event (GuardedApplication).
class QEvent;
class QObject;

namespace EscapeCancels {

// Whether `event` is Escape pressed in a dialog, which it has cancelled.
bool Takes(QObject* receiver, QEvent* event);

}  // namespace EscapeCancels
