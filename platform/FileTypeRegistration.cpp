/*
 * Registers a file extension so the desktop opens its files with a given program, once IsUsable
 * has accepted the info. On Windows it writes the extension's and the type's keys under the
 * current user's classes. Elsewhere it writes a MIME package and a hidden desktop entry below the
 * data folder, each whole or not at all, then runs the optional tools that rebuild the desktop's
 * caches. The lowered type name names both files and the MIME type.
 */
#include "platform/FileTypeRegistration.h"

#include "common/RuntimeError.h"
#include "platform/FileErrors.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace {

bool IsUsable(const FileTypeInfo& info)
{
    // The type name becomes a registry key and, lowered, a file name and MIME subtype, so it must
    // start with a letter or digit: "Cvnfile" passes, "../x" fails.
    static const QRegularExpression typeName(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._+-]*$"));
    // The extension needs its dot and at least one more character, and no slash, which QSettings
    // would read as a key separator.
    return info.extension.size() > 1 && info.extension.front() == u'.' && !info.extension.contains(u'/')
        && typeName.match(info.typeName).hasMatch() && !info.programPath.isEmpty();
}

}  // namespace

#ifdef Q_OS_WIN

bool RegisterFileType(const FileTypeInfo& info, const QString& /*dataFolder*/)
{
    if (!IsUsable(info))
        return false;
    // The user's own classes: they override the machine-wide ones and need no administrator.
    QSettings classes(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"), QSettings::NativeFormat);
    const QString program = QDir::toNativeSeparators(info.programPath);
    const QString key = info.typeName;
    // In the registry format QSettings maps "Default" to a key's unnamed value; the extension's
    // key names the type key, which holds the description, open command and icon.
    classes.setValue(info.extension + QStringLiteral("/Default"), info.typeName);
    classes.setValue(key + QStringLiteral("/Default"), info.description);
    classes.setValue(key + QStringLiteral("/shell/open/command/Default"),
                     u'"' + program + QStringLiteral("\" \"%1\""));
    classes.setValue(key + QStringLiteral("/DefaultIcon/Default"),
                     info.iconPath.isEmpty() ? program + QStringLiteral(",0")
                                             : QDir::toNativeSeparators(info.iconPath));
    classes.sync();
    // The status after sync tells whether the registry writes took.
    return classes.status() == QSettings::NoError;
}

#else

namespace {

QString MimeTypeName(const FileTypeInfo& info)
{
    // "Cvnfile" becomes "application/x-cvnfile".
    return QStringLiteral("application/x-") + info.typeName.toLower();
}

// The escapes every string value of a desktop entry takes.
QString DesktopString(const QString& text)
{
    QString escaped;
    for (QChar c : text) {
        switch (c.unicode()) {
        // Only the backslash and these control characters are escaped; every other character
        // passes as it is.
        case u'\\': escaped += QStringLiteral("\\\\"); break;
        case u'\n': escaped += QStringLiteral("\\n"); break;
        case u'\t': escaped += QStringLiteral("\\t"); break;
        case u'\r': escaped += QStringLiteral("\\r"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

// One quoted argument of Exec: inside the quotes ", `, $ and \ take a backslash, and a
// literal % is doubled; the string escapes above then apply to the whole value.
QString QuotedExecArgument(const QString& argument)
{
    QString quoted(u'"');
    for (QChar c : argument) {
        // A program path "/opt/a$b" becomes "/opt/a\$b" here; DesktopString then doubles that
        // backslash in the file.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted += u'"';
    return quoted;
}

bool WriteWhole(const QString& path, const QByteArray& content)
{
    // Missing parent folders are created first; if that fails nothing is written.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    try {
        // A write or commit error returns false; an uncommitted QSaveFile is discarded, so an
        // earlier file at that path is left as it was.
        FileErrors::Write(file, content);
        FileErrors::Commit(file);  // the toolkit's own commit takes a cut file for a whole one
    } catch (const RuntimeError&) {
        return false;
    }
    return true;
}

QByteArray MimePackage(const FileTypeInfo& info)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("mime-info"));
    writer.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    writer.writeStartElement(QStringLiteral("mime-type"));
    writer.writeAttribute(QStringLiteral("type"), MimeTypeName(info));
    writer.writeTextElement(QStringLiteral("comment"), info.description);
    writer.writeEmptyElement(QStringLiteral("glob"));
    // The glob matches any name ending in the extension, e.g. "*.cvn".
    writer.writeAttribute(QStringLiteral("pattern"), u'*' + info.extension);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

QByteArray DesktopEntry(const FileTypeInfo& info)
{
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\n");
    entry += QStringLiteral("Name=") + DesktopString(QFileInfo(info.programPath).completeBaseName()) + u'\n';
    entry += QStringLiteral("Comment=") + DesktopString(info.description) + u'\n';
    // %f after the quoted program is the desktop field for one file path.
    entry += QStringLiteral("Exec=") + DesktopString(QuotedExecArgument(info.programPath)) + QStringLiteral(" %f\n");
    if (!info.iconPath.isEmpty())
        entry += QStringLiteral("Icon=") + DesktopString(info.iconPath) + u'\n';
    entry += QStringLiteral("MimeType=") + MimeTypeName(info) + QStringLiteral(";\n");
    // NoDisplay keeps the entry out of application menus while it still serves as a handler for
    // the type.
    entry += QStringLiteral("NoDisplay=true\nTerminal=false\n");
    return entry.toUtf8();
}

// The desktop reads its caches, not the files; the tools that rebuild them are optional.
void RefreshCache(const QString& tool, const QString& folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return;
    QProcess process;
    process.start(program, {folder});
    // The tool gets 30 seconds; one that hangs is killed and waited for, so registration cannot
    // block forever, and its result is not checked.
    if (process.waitForStarted() && !process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
}

}  // namespace

bool RegisterFileType(const FileTypeInfo& info, const QString& dataFolder)
{
    if (!IsUsable(info))
        return false;
    // An empty dataFolder falls back to the user's generic data location.
    const QDir data(dataFolder.isEmpty()
                        ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                        : dataFolder);
    const QString fileName = info.typeName.toLower();
    const QString mimeFolder = data.filePath(QStringLiteral("mime"));
    const QString applicationsFolder = data.filePath(QStringLiteral("applications"));
    // The MIME package goes first; if it fails the desktop entry is not written, and the caches
    // are refreshed only after both, with true returned whatever the tools do.
    if (!WriteWhole(mimeFolder + QStringLiteral("/packages/") + fileName + QStringLiteral(".xml"), MimePackage(info))
        || !WriteWhole(applicationsFolder + u'/' + fileName + QStringLiteral(".desktop"), DesktopEntry(info)))
        return false;
    RefreshCache(QStringLiteral("update-mime-database"), mimeFolder);
    RefreshCache(QStringLiteral("update-desktop-database"), applicationsFolder);
    return true;
}

#endif
