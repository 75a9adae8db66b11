// An error that a handler lets through reaches the application's last guard, which shows it and
// keeps the event loop running.
#include "common/RuntimeError.h"
#include "platform/GuardedApplication.h"
#include "platform/MousePointer.h"
#include "platform/ScriptedPrompt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// A window whose handler fails the way an unguarded command does.
class FailingWindow : public QWidget {
public:
    int handled = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QWidget::event(e);
        ++handled;
        if (handled == 1)
            throw RuntimeError(RuntimeErrorNumber::Overflow, QStringLiteral("Overflow: a total lies beyond the largest amount"));
        return true;
    }
};

GuardedApplication& App() { return *static_cast<GuardedApplication*>(QCoreApplication::instance()); }

struct GuardScope {
    explicit GuardScope(Prompt& prompt) { App().ReportEscapesThrough(&prompt); }
    ~GuardScope() { App().ReportEscapesThrough(nullptr); }
};
}  // namespace

TEST(EscapedErrors, AnErrorFromAHandlerIsShownAndTheEventLoopGoesOn)
{
    ScriptedPrompt prompt;
    GuardScope guard(prompt);
    FailingWindow window;
    window.show();
    MousePointer::Set(PointerShape::Hourglass);

    // Both events go through the running event loop; the first one's handler fails.
    QCoreApplication::postEvent(&window, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&window, new QEvent(QEvent::User));
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    EXPECT_EQ(QCoreApplication::exec(), 0);

    EXPECT_EQ(window.handled, 2);
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_TRUE(prompt.Messages()[0].text.contains(QStringLiteral("6"))) << prompt.Messages()[0].text.toStdString();
    EXPECT_TRUE(prompt.Messages()[0].text.contains(QStringLiteral("largest amount")));
    EXPECT_EQ(prompt.Messages()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(MousePointer::Current(), PointerShape::Default);
}

TEST(EscapedErrors, ADirectDeliveryReportsAsNotHandled)
{
    ScriptedPrompt prompt;
    GuardScope guard(prompt);
    FailingWindow window;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&window, &event));
    EXPECT_EQ(prompt.Messages().size(), 1);
    EXPECT_TRUE(QCoreApplication::sendEvent(&window, &event));
    EXPECT_EQ(prompt.Messages().size(), 1);
}
