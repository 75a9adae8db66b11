/*
 * Loads and saves a SheetModel by file path. A load reads the whole file into one buffer, which
 * takes the first tenth of the progress bar, then hands it to DelimitedReader for the rest. Any
 * failure after the file is found resets the model but keeps whether totals are shown. A save
 * first plans the write with DelimitedWriter and asks for consent when letters fall outside the
 * code page. It then writes through QSaveFile and commits, cancelling the temporary file on any
 * exception. The model's file path is set only after success.
 */
#include "csveditor/data/SheetFile.h"

#include "common/RuntimeError.h"
#include "csveditor/data/DelimitedWriter.h"
#include "csveditor/data/LargeBuffer.h"
#include "csveditor/data/RowProgress.h"
#include "platform/FileErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <new>

namespace SheetFile {

QString Caption(const QString& filePath) { return CaptionStart + filePath; }

QString SaveFailedMessageFor(int errorNumber) {
    switch (errorNumber) {
    case RuntimeErrorNumber::BadFileName: return FileErrors::NameTooLongMessage;
    case RuntimeErrorNumber::DiskFull: return FileErrors::DiskFullMessage;
    default: return SaveFailedMessage;
    }
}

namespace {
// The totals-shown setting is read before Reset and set again after it, so a failed load keeps
// that view choice.
FileOutcome LoadFailed(SheetModel& model, const QString& message) {
    const bool shown = model.TotalsShown();
    model.Reset();
    model.SetTotalsShown(shown);
    return {FileOutcome::Status::Failed, message};
}

// Reading the bytes takes this part of the load's bar; typing them the rest.
constexpr int ReadingEnd = 10;
// Reading in 8 MiB chunks lets progress be reported between reads.
constexpr qint64 ReadingChunk = qint64{8} << 20;

// The file's bytes in one buffer of its size.
QByteArray ReadWhole(QFile& file, const DelimitedReader::Progress& progress) {
    const qint64 size = file.size();
    // A size of zero or less, or of 2^40 bytes or more, is read in one call with no progress.
    if (size <= 0 || size >= qint64{1} << 40) return file.readAll();  // a device of unknown length
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    LargeBuffer::AdviseLargePages(bytes.data(), static_cast<size_t>(size));
    qint64 done = 0;
    while (done < size) {
        const qint64 read = file.read(bytes.data() + done, std::min(size - done, ReadingChunk));
        if (read <= 0) break;
        done += read;
        // For a 40 MiB file the first chunk reports 8 * 10 / 40 = 2, and the bar reaches 10 at the
        // end.
        if (progress) progress(static_cast<int>(done * ReadingEnd / size));
    }
    // A short read keeps only the bytes that arrived. The caller checks file.error() afterwards.
    bytes.truncate(static_cast<qsizetype>(done));
    if (done == size) bytes += file.readAll();  // a file that grew while it was read
    return bytes;
}
}  // namespace

FileOutcome LoadFile(SheetModel& model, const QString& path, Delimiter delimiter,
                     const DelimitedReader::Progress& progress) {
    if (!QFileInfo(path).isFile()) return {FileOutcome::Status::NotFound, path + NotFoundSuffix};
    LoadStatus status;
    // The progress window shows from the first byte read, and steps through every phase.
    if (progress) progress(0);
    DelimitedReader::Progress typing;
    // Maps the reader's 0 to 100 onto 10 to 100: a reader at 50 shows 10 + 50 * 90 / 100 = 55.
    if (progress) typing = [&progress](int percent) { progress(ReadingEnd + percent * (100 - ReadingEnd) / 100); };
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return LoadFailed(model, LoadFailedMessage);
        QByteArray bytes = ReadWhole(file, progress);
        if (file.error() != QFileDevice::NoError) return LoadFailed(model, LoadFailedMessage);
        file.close();
        status = DelimitedReader::Read(model, std::move(bytes), delimiter, typing);
    } catch (const std::bad_alloc&) {
        status = LoadStatus::OutOfMemory;
    }
    if (status == LoadStatus::OutOfMemory) return LoadFailed(model, OutOfMemoryMessage);
    if (status != LoadStatus::Loaded) return LoadFailed(model, LoadFailedMessage);
    model.SetFilePath(path);
    return {};
}

FileOutcome SaveFile(SheetModel& model, const QString& path, Delimiter delimiter,
                     const DelimitedReader::Progress& progress, const Utf8Consent& mayWriteUtf8) {
    // The progress window shows before the first walk over the rows, the code-page check's.
    if (progress) progress(0);
    DelimitedWriter::Plan plan;
    try {
        plan = DelimitedWriter::PlanFor(model, ProgressPart(progress, 0, DelimitedWriter::CheckEnd));
    } catch (const std::exception&) {
        return {FileOutcome::Status::Failed, SaveFailedMessage};
    }
    // Consent is asked only when some letter is outside the code page. A No returns before the
    // QSaveFile is opened, so nothing on disk is touched.
    if (!plan.lettersOutsideCodePage.isEmpty() && !mayWriteUtf8(plan.lettersOutsideCodePage))
        return {FileOutcome::Status::Cancelled, {}};
    QSaveFile file(path);
    try {
        if (!file.open(QIODevice::WriteOnly)) FileErrors::Throw(file);
        DelimitedWriter::Write(model, file, delimiter, plan.form, ProgressPart(progress, DelimitedWriter::CheckEnd, 100));
        FileErrors::Commit(file);
    } catch (const RuntimeError& error) {
        // Cancelling keeps the commit from replacing the target, so the old file stays as it was.
        file.cancelWriting();
        return {FileOutcome::Status::Failed, SaveFailedMessageFor(error.Number())};
    } catch (const std::exception&) {
        file.cancelWriting();
        return {FileOutcome::Status::Failed, SaveFailedMessage};
    }
    model.SetFilePath(path);
    // Once written in UTF-8 the file stays so, also when no such letter is left.
    if (plan.form.codePageReplaced) model.SetSavesAsUtf8();
    return {};
}

QString Utf8Question(const QStringList& letters) {
    constexpr qsizetype Named = 12;
    QStringList named;
    // Only the first twelve letters are quoted. For fifteen letters the list ends with " and 3
    // more".
    for (qsizetype i = 0; i < letters.size() && i < Named; ++i) named << u'"' + letters[i] + u'"';
    QString list = named.join(QStringLiteral(", "));
    if (letters.size() > Named) list += QStringLiteral(" and %1 more").arg(letters.size() - Named);
    return QStringLiteral("The file's code page cannot hold %1.\n\n"
                          "Save the whole file as UTF-8 instead? Every other letter stays as it is. "
                          "No leaves the file as it was.")
        .arg(list);
}

}  // namespace SheetFile
