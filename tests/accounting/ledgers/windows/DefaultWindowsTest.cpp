/*
 * Tests the DefaultWindows registry. The factory registered under a name is called only when
 * Window first asks for that name, and the same pointer is returned until Unload. After Unload, or
 * after the window has been deleted, the next call makes a fresh window. A name never registered,
 * or registered nothing, yields null.
 */
#include "accounting/ledgers/windows/DefaultWindows.h"

#include <QApplication>
#include <gtest/gtest.h>

TEST(DefaultWindows, MadeOnFirstUseKeptAfterwardsAndMadeAfreshAfterUnload)
{
    DefaultWindows defaults;
    int made = 0;
    defaults.Register(DrillDownLedger, [&made] {
        ++made;
        return new QWidget;
    });
    EXPECT_FALSE(defaults.IsLoaded(DrillDownLedger));
    QWidget* first = defaults.Window(DrillDownLedger);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(defaults.Window(DrillDownLedger), first);
    EXPECT_EQ(made, 1);

    defaults.Unload(DrillDownLedger);
    EXPECT_FALSE(defaults.IsLoaded(DrillDownLedger));
    QWidget* second = defaults.Window(DrillDownLedger);
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(defaults.IsLoaded(DrillDownLedger));
    defaults.Unload(DrillDownLedger);
    // A second Unload with nothing loaded must be harmless.
    defaults.Unload(DrillDownLedger);  // nothing left to unload
    // Processing events lets any deletion that Unload posted run before the test ends.
    QApplication::processEvents();
    (void)second;

    EXPECT_EQ(defaults.Window(QStringLiteral("Unknown")), nullptr);
    // DrillDownRunningBalance was never registered in this registry.
    EXPECT_EQ(defaults.Get<QWidget>(DrillDownRunningBalance), nullptr);
}

TEST(DefaultWindows, AWindowTheUserClosedIsMadeAgain)
{
    DefaultWindows defaults;
    int made = 0;
    defaults.Register(DrillDownLedger, [&made] {
        ++made;
        auto* w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    });
    defaults.Window(DrillDownLedger)->close();
    // With WA_DeleteOnClose, close() only posts a deferred delete. Sending those events deletes
    // the window now, so IsLoaded sees it gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(defaults.IsLoaded(DrillDownLedger));
    defaults.Window(DrillDownLedger);
    EXPECT_EQ(made, 2);
    defaults.Unload(DrillDownLedger);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
