#include "csveditor/ui/SheetJob.h"

SheetJob::SheetJob(QWidget& grid, MySpreadGlobal& global, const QString& caption)
    : focus_(*grid.window()), progress_(grid.window(), global, caption) {
    progress_.Report(0);
}
