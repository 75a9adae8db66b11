#include "accounting/files/ExportSave.h"

#include "accounting/files/AtomicSave.h"
#include "accounting/model/ReportFileError.h"
#include "common/RuntimeError.h"
#include "common/StripExtension.h"
#include "platform/CodePage.h"
#include "platform/FileErrors.h"
#include "platform/Prompt.h"

#include <QFileDevice>
#include <new>

QString ExportFileName(const QString& chosenFileName, const QString& fileTypeExt)
{
    return StripExtension(chosenFileName) + QChar(u'.') + fileTypeExt;
}

void SaveExportBytes(const QString& path, const QByteArray& bytes)
{
    SaveAtomically(path, [&bytes](QIODevice& device) {
        if (device.write(bytes) != bytes.size()) {
            if (auto* file = qobject_cast<QFileDevice*>(&device))
                FileErrors::Throw(*file);
            throw RuntimeError(RuntimeErrorNumber::DiskFull, device.errorString());
        }
    });
}

void SaveExportText(const QString& path, const QString& text)
{
    SaveExportBytes(path, CodePage::Encode(text));
}

bool RunReportingFileErrors(Prompt& prompt, const std::function<void()>& work)
{
    int failure = 0;
    try {
        work();
        return true;
    } catch (const RuntimeError& error) {
        failure = error.Number();
    } catch (const std::bad_alloc&) {
        failure = RuntimeErrorNumber::OutOfMemory;
    } catch (const ExportRefused& refused) {
        prompt.Message(refused.Message(), MessageButtons::Ok);
        return false;
    }
    ReportFileError(failure, prompt);
    return false;
}
