#pragma once
#include <QByteArray>

// A table whose every field names its own place: "c{column}r{line}", line 0 holding the titles,
// so that a field moved or typed into the wrong cell shows in the saved bytes.
inline QByteArray PlacedCells(int rows, int cols)
{
    QByteArray file;
    for (int row = 0; row <= rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            if (col > 0) file += ',';
            file += "c" + QByteArray::number(col) + "r" + QByteArray::number(row);
        }
        file += "\r\n";
    }
    return file;
}
