#pragma once
// Whether Tab and Shift+Tab take the focus away from `box`, without a sound: a keyboard user
// must get past every control, whatever else it refuses.
#include "platform/ScriptedPrompt.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

inline void ExpectTabAndShiftTabLeave(QWidget* box, ScriptedPrompt& prompt)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{"Tab", Qt::Key_Tab, Qt::NoModifier}, {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        box->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, c.key, c.modifiers);
        EXPECT_NE(QApplication::focusWidget(), box);
        EXPECT_EQ(prompt.Sounds(), 0);
    }
}
