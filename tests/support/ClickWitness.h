#pragma once
// A window of its own with a button that counts the clicks it is given: the user clicking while
// a job runs somewhere else, and again once the job has ended.
#include "platform/JobInput.h"
#include "tests/support/ProgressWatch.h"
#include "tests/support/WindowSystemInput.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

struct ClickWitness {
    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("Witness"), &window);
    int clicks = 0;

    ClickWitness()
    {
        window.resize(200, 80);
        button->setGeometry(10, 10, 120, 40);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Runs `start` from the event loop until `done` holds and the job's input is dropped; at the
    // first turn the event loop gets while a progress window shows, a click on the button is
    // queued as the window system queues the user's. That click must come to nothing, and the
    // next one must count.
    void ExpectAClickDuringTheJobDropped(const std::function<void()>& start, const std::function<bool()>& done)
    {
        const int before = clicks;
        InputDuringJob click([this] { WindowSystemInput::QueueClick(button); });
        RunInEventLoopUntil(start, [&] { return done() && !JobInput::Running(); });
        EXPECT_TRUE(done());
        EXPECT_TRUE(click.made) << "no progress window showed while the job ran";
        WindowSystemInput::Deliver();
        EXPECT_EQ(clicks, before) << "the click made during the job was carried out";
        WindowSystemInput::QueueClick(button);
        WindowSystemInput::Deliver();
        EXPECT_EQ(clicks, before + 1) << "the click after the job did not count";
    }
};
