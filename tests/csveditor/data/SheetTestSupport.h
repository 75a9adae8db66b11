/*
 * Helpers shared by the sheet tests. They build fixture paths, read and write whole files, and run
 * SheetFile loads and saves through real files in a QTemporaryDir, as the editor does.
 */
#pragma once
#include "csveditor/data/SheetFile.h"
#include "csveditor/data/SheetModel.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline QString CsvFixture(const char* name) {
    // SUITE_FIXTURES is joined by literal concatenation, so it must be defined as a string literal
    // when building.
    return QStringLiteral(SUITE_FIXTURES "/csv/") + QString::fromLatin1(name);
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty array, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed open writes nothing and reports nothing.
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

inline bool LoadFixture(SheetModel& model, const char* name, Delimiter delimiter = Delimiter::Comma) {
    return SheetFile::LoadFile(model, CsvFixture(name), delimiter).status == FileOutcome::Status::Done;
}

// Loads bytes through a file, as the editor does.
inline FileOutcome LoadBytes(SheetModel& model, const QTemporaryDir& dir, const QByteArray& bytes,
                             Delimiter delimiter = Delimiter::Comma) {
    const QString path = dir.filePath(QStringLiteral("in.csv"));
    WriteBytes(path, bytes);
    return SheetFile::LoadFile(model, path, delimiter);
}

inline QByteArray SavedBytes(SheetModel& model, const QTemporaryDir& dir, Delimiter delimiter = Delimiter::Comma) {
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    // The marker text makes a byte comparison fail with a readable message instead of comparing
    // empty bytes.
    if (SheetFile::SaveFile(model, path, delimiter).status != FileOutcome::Status::Done) return "<save failed>";
    return FileBytes(path);
}

// A table loaded from the bytes: titles in row 0 and column 0.
inline SheetModel Loaded(const QByteArray& bytes, LocaleInfo locale = LocaleInfo::MonthFirst()) {
    QTemporaryDir dir;
    SheetModel model(std::move(locale));
    // EXPECT rather than ASSERT, since gtest ASSERT macros only work in functions returning void.
    // The directory and its file are removed on return, after the load has finished.
    EXPECT_EQ(LoadBytes(model, dir, bytes).status, FileOutcome::Status::Done);
    return model;
}
