#include "csveditor/ui/SheetJob.h"

SheetJob::SheetJob(QWidget& grid, MySpreadGlobal& global, const QString& caption)
    : focus_(DisabledWhile::Also{.keepFocusIn = grid.window()}), progress_(grid.window(), global, caption) {
    progress_.Report(0);
}
