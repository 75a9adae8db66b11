#pragma once
// A command of the grid that walks its whole table, run as a job: the progress window named
// after the work shows from the start and steps as the walk reports its percentage, the user's
// input made meanwhile is dropped (JobInput), and however the job ends the window goes, the
// pointer is the default again and the keyboard focus is back in the box that had it.
//
// The editor's table commands make their jobs here and nowhere else, so that how a job starts
// and ends is decided in one place.
#include "controls/DisabledWhile.h"
#include "csveditor/ui/SpreadFileDialog.h"

#include <functional>

class SheetJob {
public:
    SheetJob(QWidget& grid, MySpreadGlobal& global, const JobTitle& title);
    SheetJob(const SheetJob&) = delete;
    SheetJob& operator=(const SheetJob&) = delete;

    std::function<void(int percent)> Progress() { return progress_.Callback(); }

private:
    DisabledWhile focus_;  // made first and ended last: the focus goes back once the window has gone
    SpreadProgress progress_;
};
