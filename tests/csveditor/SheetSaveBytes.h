#pragma once
// The bytes a save of the table writes now, for the tests' oracle of its changes.
#include "common/RuntimeError.h"
#include "csveditor/data/DelimitedWriter.h"
#include "csveditor/data/SheetModel.h"

#include <QBuffer>
#include <QByteArray>

inline QByteArray SheetSaveBytes(const SheetModel& model)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    try {
        DelimitedWriter::Write(model, buffer, Delimiter::Comma);
    } catch (const RuntimeError&) {
        return "<nothing to write>";
    }
    return buffer.data();
}
