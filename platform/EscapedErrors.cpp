/*
 * Turns an exception that escaped a handler into a message, and wraps one event's delivery so that
 * such an exception is shown and the event reported as not handled.
 */
#include "platform/EscapedErrors.h"

#include "common/RuntimeError.h"
#include "platform/MousePointer.h"
#include "platform/Prompt.h"

#include <new>

QString EscapedErrorText(const std::exception_ptr& error)
{
    int number = 0;
    QString detail;
    try {
        // Rethrowing sorts the error by type: a RuntimeError gives number and detail, bad_alloc
        // only the out-of-memory number, another std::exception only its text, anything else
        // neither.
        std::rethrow_exception(error);
    } catch (const RuntimeError& e) {
        number = e.Number();
        detail = e.Detail();
    } catch (const std::bad_alloc&) {
        number = RuntimeErrorNumber::OutOfMemory;
    } catch (const std::exception& e) {
        detail = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    QString text = QStringLiteral("Error");
    // With number 61 and detail "x: full" the text begins "Error - 61 (x: full)"; with neither it
    // is just "Error" and the fixed suffix.
    if (number != 0)
        text += QStringLiteral(" - ") + QString::number(number);
    if (!detail.isEmpty())
        text += QStringLiteral(" (") + detail + u')';
    return text + QStringLiteral(" Please Report Error to Morvane Support");
}

bool DeliverGuarded(Prompt* prompt, const std::function<bool()>& deliver)
{
    if (!prompt)
        return deliver();
    try {
        return deliver();
    } catch (...) {
        const QString text = EscapedErrorText(std::current_exception());
        // The pointer is reset before the modal message, so a busy shape left by the failed
        // handler is not shown over it.
        MousePointer::Set(PointerShape::Default);
        prompt->Message(text, MessageButtons::Ok, MessageIcon::Critical);
    }
    return false;
}
