#pragma once
// Writes the grid as a delimited file: rows 0 to the last filled row, columns 0 to LastCol - 1.
// A cell still holding the bytes it was read with is written as those bytes; any other cell as
// its text form, quoted when it holds the delimiter, a quotation mark or a line break. Rows
// keep the number of fields and the line end they were read with. A file read in the code page
// is written in it unless the code page lacks a character of the table: then the whole file is
// written as UTF-8 with a byte-order mark, the bytes read turned into the same characters. The
// plan names those characters first, so that a save can ask before it leaves the code page.
#include "csveditor/data/SheetModel.h"

#include <QIODevice>
#include <QStringList>
#include <functional>

class DelimitedWriter {
public:
    using Progress = std::function<void(int percent)>;
    // The plan's share of a save's bar; writing the rows fills the rest.
    static constexpr int CheckEnd = 20;
    struct Form {
        TextEncoding encoding = TextEncoding::Utf8;
        bool byteOrderMark = false;
        bool codePageReplaced = false;  // UTF-8 written for a file read in the code page
    };
    // The form a save takes, and what makes it leave the code page the file was read in: the
    // letters of edited cells the code page lacks, each once, in the order of the table.
    struct Plan {
        Form form;
        QStringList lettersOutsideCodePage;
    };
    // Walks the rows changed since the load, telling `progress` how far it has come.
    static Plan PlanFor(const SheetModel& model, const Progress& progress = {});
    // Writes the table in `form`. Throws RuntimeError when the device refuses bytes or there is
    // no column to write.
    static void Write(const SheetModel& model, QIODevice& device, Delimiter delimiter, const Form& form,
                      const Progress& progress = {});
    // Plans and writes, in UTF-8 where the code page lacks a letter; gives the form it wrote.
    static Form Write(const SheetModel& model, QIODevice& device, Delimiter delimiter,
                      const Progress& progress = {});

private:
    static void AppendCell(const SheetModel& model, const Form& form, QByteArray& out, int col, int row,
                           char delimiter);
};
