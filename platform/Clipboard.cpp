/*
 * Hands plain text, or plain text with RTF, to the system clipboard through the toolkit, and reads
 * its plain text back.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void SystemClipboard::Clear()
{
    QGuiApplication::clipboard()->clear();
}

void SystemClipboard::SetText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString SystemClipboard::Text() const
{
    return QGuiApplication::clipboard()->text();
}

void SystemClipboard::SetTextAndRtf(const QString& text, const QByteArray& rtf)
{
    // setMimeData takes ownership of the QMimeData, so a fresh one is allocated on each call and
    // never deleted here.
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(QStringLiteral("text/rtf"), rtf);
#ifdef Q_OS_WIN
    // The name word processors on Windows look for.
    data->setData(QStringLiteral("application/x-qt-windows-mime;value=\"Rich Text Format\""), rtf);
#endif
    QGuiApplication::clipboard()->setMimeData(data);
}
