#pragma once
// Reads a whole delimited file into the grid: records as in RFC 4180 (quoted fields may hold
// delimiters, quotation marks and line breaks), lines ending in CR LF, LF or CR, as many
// columns as the longest line has fields, every field typed by what its text reads as.
#include "csveditor/data/SheetModel.h"

#include <QByteArray>
#include <functional>

enum class LoadStatus { Loaded, TooFewLines, OutOfMemory };

class DelimitedReader {
public:
    using Progress = std::function<void(int percent)>;
    // Replaces the model's table by the file's; on failure the model is left as it was.
    static LoadStatus Read(SheetModel& model, QByteArray bytes, Delimiter delimiter,
                           const Progress& progress = {});
};
