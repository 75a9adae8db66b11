#pragma once
// A key held down as the X server sends it: the first press, then each repeat as a release and
// a press stamped with the same time, and at last the release. The toolkit marks only some of
// those repeats as such, and which ones depends on how busy the program is; here one repeat in
// three is marked (the second, the fifth...) and the first is not, so a window that trusts the
// mark alone acts again. Ctrl and Shift go down before the key and come up after it.
//
// Each event is queued through the window system and delivered at once to the box that has
// the focus then, as on a real screen: a click made while the key is held takes the repeats
// that follow to the box clicked. A repeat's release and press go to one window, made as they
// are at one instant.
#include "tests/support/KeyRollover.h"

#include <utility>

class HeldKey {
public:
    HeldKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
        : HeldKey(key, modifiers, KeyRollover::TextOf(key, modifiers))
    {
    }
    // A key whose text the keyboard layout gives otherwise ("+", "*").
    HeldKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
        : key_(key), modifiers_(modifiers), text_(text)
    {
        for (const auto& [modifier, modifierKey] : ModifierKeys)
            if (modifiers_ & modifier)
                KeyRollover::Send(QEvent::KeyPress, modifierKey, modifiers_, {}, false);
        KeyRollover::Send(QEvent::KeyPress, key_, modifiers_, text_, false);
    }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;
    ~HeldKey() { Release(); }

    void Repeat(int times)
    {
        for (int i = 0; i < times; ++i, ++repeats_) {
            const bool marked = repeats_ % 3 == 1;
            KeyRollover::SendRepeat(key_, modifiers_, text_, marked, WindowSystemInput::NextKeyTime());
        }
    }

    void Release()
    {
        if (released_)
            return;
        released_ = true;
        KeyRollover::Send(QEvent::KeyRelease, key_, modifiers_, text_, false);
        for (const auto& [modifier, modifierKey] : ModifierKeys)
            if (modifiers_ & modifier)
                KeyRollover::Send(QEvent::KeyRelease, modifierKey, modifiers_ & ~modifier, {}, false);
    }

    // Pressed, repeated `repeats` times and let go.
    static void Hold(int key, Qt::KeyboardModifiers modifiers, int repeats, const QString& text)
    {
        HeldKey held(key, modifiers, text);
        held.Repeat(repeats);
    }
    static void Hold(int key, Qt::KeyboardModifiers modifiers, int repeats)
    {
        Hold(key, modifiers, repeats, KeyRollover::TextOf(key, modifiers));
    }

private:
    static constexpr std::pair<Qt::KeyboardModifier, int> ModifierKeys[] = {{Qt::ControlModifier, Qt::Key_Control},
                                                                              {Qt::ShiftModifier, Qt::Key_Shift}};

    int key_;
    Qt::KeyboardModifiers modifiers_;
    QString text_;
    int repeats_ = 0;
    bool released_ = false;
};
