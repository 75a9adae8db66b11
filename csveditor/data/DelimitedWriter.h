#pragma once
// Writes the grid as a delimited file: rows 0 to the last filled row, columns 0 to LastCol - 1.
// A cell still holding the bytes it was read with is written as those bytes; any other cell as
// its text form, quoted when it holds the delimiter, a quotation mark or a line break. Rows
// keep the number of fields and the line end they were read with. A file read in the code page
// is written in it unless the code page lacks a character of the table: then the whole file is
// written as UTF-8 with a byte-order mark, the bytes read turned into the same characters.
#include "csveditor/data/SheetModel.h"

#include <QIODevice>
#include <functional>

class DelimitedWriter {
public:
    using Progress = std::function<void(int percent)>;
    struct Form {
        TextEncoding encoding = TextEncoding::Utf8;
        bool byteOrderMark = false;
        bool codePageReplaced = false;  // UTF-8 written for a file read in the code page
    };
    // Gives the form it wrote. Throws RuntimeError when the device refuses bytes or there is no
    // column to write.
    static Form Write(const SheetModel& model, QIODevice& device, Delimiter delimiter,
                      const Progress& progress = {});

private:
    // Rows past lastRow, the last filled one, are not written and so not looked at. A check
    // that walks the rows tells `progress` how far it has come.
    static Form FormOf(const SheetModel& model, int lastRow, const Progress& progress);
    static bool HoldsCharacterOutsideCodePage(const SheetModel& model, int lastRow, const Progress& progress);
    static void AppendCell(const SheetModel& model, const Form& form, QByteArray& out, int col, int row,
                           char delimiter);
};
