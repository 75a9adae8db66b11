#pragma once
// The journal window's small pictures, drawn in code: tool images with their pressed looks,
// page images, reconcile marks, the help images and the entry images.
#include <QPixmap>

enum class ToolPicture {
    Print = 1, Copy, Paste, Delete, Open, Save, NewProject,  // tool-bar images 1..7
    HelpOff, HelpOn,
    PageUp, PageDown,
    Calculator,
    MarkOpen, MarkReconciled, MarkExcluded,
    CompoundDebit, CompoundCredit, SumCompound, ExtraNotes,
};

namespace ToolImages {
// `pressed` gives the grey look shown under a tool image, or the hover look of page images.
QPixmap Picture(ToolPicture picture, int sizePixels, bool pressed = false);
}
