#include "csveditor/ui/SheetJob.h"

// The progress window shows 0% from the moment the job starts.
SheetJob::SheetJob(QWidget& grid, MySpreadGlobal& global, const JobTitle& title)
    : focus_(DisabledWhile::Also{.keepFocusIn = grid.window()}), progress_(grid.window(), global, title) {
    progress_.Report(0);
}
