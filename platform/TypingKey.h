#pragma once
// Which keys repeat by design, and which act once however long they are held.
//
// A typing key is one that types a character (a letter, a figure, a sign, Space), or one that
// moves or edits where the typing goes (the arrows, Home, End, the page keys, Tab, Backspace,
// Delete), with or without Shift or Ctrl: held down, each repeat types, moves or deletes again,
// and a user who holds one means every repeat.
//
// Every other key acts once per press: Return, Enter, Escape, Insert, the function keys, and
// any key with Ctrl that types no character (Ctrl+S, Ctrl+P). Its repeats mean nothing but
// that the key is still down (HeldKeys).
//
// A window may still make a typing key act once where it is a command there (an operator on the
// calculator's tape); it asks HeldKeys itself.
class QKeyEvent;

// Whether the press types a character into a box: printable text, neither Ctrl, Alt nor Meta
// held, except Ctrl and Alt together, which some systems give for AltGr, and which type.
bool TypesCharacter(const QKeyEvent& key);

// Whether a line box of the toolkit enters the press as text. It enters more than a typed
// character: a character held with Alt or Meta too, where no shortcut took the key first. A box
// that checks what it takes asks this rather than TypesCharacter, so that nothing it enters
// passes its check unseen.
bool LineBoxEnters(const QKeyEvent& key);

bool IsTypingKey(const QKeyEvent& key);

// Tab and Shift+Tab, which take the focus on to the next or the previous control: a control that
// takes no key still lets these leave it.
bool MovesFocusOn(const QKeyEvent& key);

// A modifier or a lock pressed alone: it only changes what the next key means, types nothing and
// moves no caret, so a window that acts on "the next key" waits past it.
bool ChangesNextKeyOnly(int key);
