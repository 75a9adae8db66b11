#pragma once
// A chord of Alt with a character is a command or nothing: the toolkit's boxes would type the
// character as if Alt were not held, so a press that no shortcut, menu or mnemonic took is
// refused with the sound, once a press, in every box of the three programs. AltGr, which types
// on many layouts, is no such chord. The refused press's release goes with it: a window that
// acts as a key comes up (a figure box settling its total) would act on a key it never saw go
// down.
//
// The application object asks it for every event (GuardedApplication).
class QEvent;
class QObject;

namespace StrayAltChords {

// Whether `event` is such a press, or the release of one, which it has refused.
bool Drops(QObject* receiver, QEvent* event);

}  // namespace StrayAltChords
