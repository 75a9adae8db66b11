// The ways a tape can be lost (the window closed, the session's end, another tape opened): a
// changed tape that holds anything is asked about first. The accounting program's calculator
// keeps no file and asks nothing.
#include "calculator/ui/Rolling_Caculator.h"

#include "calculator/engine/CalculatorSettingsFile.h"
#include "calculator/ui/EFbutton.h"

#include <QCloseEvent>

bool Rolling_Caculator::MayLeaveTape() {
    // A tape of zeros holds nothing to lose; a cleared one keeps its file as it was.
    if (Reduced() || controller_->TapeData().Blank()) return true;
    return SaveChangesQuestion::MayLeave(services_.prompt, changes_, SaveChangesQuestion::DocumentName(openCalculation_),
                                         [this] { return SaveOnWayOut(); });
}

bool Rolling_Caculator::SessionEnding(const SaveChangesQuestion::SessionEnd& session) {
    if (Reduced()) return true;
    const bool answered = controller_->TapeData().Blank() ||
                          SaveChangesQuestion::MayEndSession(session, services_.prompt, changes_,
                                                             SaveChangesQuestion::DocumentName(openCalculation_),
                                                             [this] { return SaveOnWayOut(); });
    sessionAnsweredAt_ = answered ? std::optional<uint64_t>(controller_->TapeData().Revision()) : std::nullopt;
    return answered;
}

bool Rolling_Caculator::SaveOnWayOut() {
    if (!openCalculation_.isEmpty()) return SaveCalculation(openCalculation_);
    return ChooseCalculationFile(1) && SaveCalculation(services_.vars.ChosenFileName);
}

void Rolling_Caculator::closeEvent(QCloseEvent* event) {
    // Once the session's end has had its answer, the close that ends the program asks no more,
    // unless the tape changed since.
    if (sessionAnsweredAt_ != controller_->TapeData().Revision() && !MayLeaveTape()) {
        event->ignore();
        return;
    }
    if (editor_) editor_->close();
    if (!services_.settingsPath.isEmpty()) CalculatorSettingsFile::Write(services_.settingsPath, settings_);
    QMainWindow::closeEvent(event);
}
