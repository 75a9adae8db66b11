#include "platform/PendingEvents.h"

#include <QCoreApplication>

namespace PendingEvents {

void Process()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

}  // namespace PendingEvents
