/*
 * Maps file error numbers to message text and displays the message in an OK box. Numbers not in
 * the table get a generic message that includes the number.
 */
#include "accounting/model/ReportFileError.h"

#include "accounting/model/StringTable.h"
#include "platform/FileErrors.h"
#include "platform/MousePointer.h"

QString FileErrorMessage(int errorNumber) {
    switch (errorNumber) {
    case 7: return LoadResString(309);
    case 56: return LoadResString(310);
    case 61: return LoadResString(311);
    case 64: return FileErrors::NameTooLongMessage;
    case 68: return LoadResString(312);
    case 70: return LoadResString(313);
    case 71: return LoadResString(314);
    case 75: return LoadResString(315);
    default:
        // This text is built inline rather than loaded from the string table.
        return QStringLiteral("File Error - ") + QString::number(errorNumber) +
               QStringLiteral(" Please Report Error to Morvane Support");
    }
}

void ReportFileError(int errorNumber, Prompt& prompt) {
    // The pointer is reset first so the message box does not appear under a busy pointer.
    MousePointer::Set(PointerShape::Default);
    prompt.Message(FileErrorMessage(errorNumber), MessageButtons::Ok, MessageIcon::None);
}
