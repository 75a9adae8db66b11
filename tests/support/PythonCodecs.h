#pragma once
// Python's codecs as the independent reader of the bytes our single-byte writers write: a test
// compares what Python reads with what the window showed, never with our own decoder.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// Each buffer read under its codec ("cp1252", "utf-8", "utf-8-sig") with strict errors, in one
// run of Python; nullopt for a buffer Python refuses, and for all when it cannot be run.
QList<std::optional<QString>> PythonDecoded(const QList<std::pair<QByteArray, QString>>& buffers);
// Each text's bytes under its codec ("cp1250", "cp932") with strict errors, in one run of Python;
// nullopt for a text the codec cannot hold, and for all when Python cannot be run.
QList<std::optional<QByteArray>> PythonEncoded(const QList<std::pair<QString, QString>>& texts);
