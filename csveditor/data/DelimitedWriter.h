#pragma once
// Writes the grid as a delimited file: rows 0 to LastRow, columns 0 to LastCol - 1. A cell
// still holding the bytes it was read with is written as those bytes; any other cell as its
// text form, quoted when it holds the delimiter, a quotation mark or a line break. Rows keep
// the number of fields and the line end they were read with.
#include "csveditor/data/SheetModel.h"

#include <QIODevice>
#include <functional>

class DelimitedWriter {
public:
    using Progress = std::function<void(int percent)>;
    // Throws RuntimeError when the device refuses bytes or there is no column to write.
    static void Write(const SheetModel& model, QIODevice& device, Delimiter delimiter,
                      const Progress& progress = {});

private:
    static int FieldsToWrite(const SheetModel& model, int row);
    static void AppendCell(const SheetModel& model, QByteArray& out, int col, int row, char delimiter);
};
