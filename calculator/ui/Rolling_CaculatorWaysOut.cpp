// The ways a tape can be lost (the window closed, the session's end, another tape opened): a
// changed tape that holds anything is asked about first. The accounting program's calculator
// keeps no file and asks nothing.
#include "calculator/ui/Rolling_Caculator.h"

#include "calculator/engine/CalculatorSettingsFile.h"
#include "calculator/ui/EFbutton.h"
#include "common/RuntimeError.h"
#include "platform/FileErrors.h"
#include "platform/Prompt.h"

#include <QCloseEvent>

bool Rolling_Caculator::MayLeaveTape() {
    // A tape of zeros holds nothing to lose; a cleared one keeps its file as it was.
    if (Reduced() || controller_->TapeData().Blank()) return true;
    return SaveChangesQuestion::MayLeave(services_.prompt, changes_, SaveChangesQuestion::DocumentName(openCalculation_),
                                         [this] { return SaveOnWayOut(); });
}

bool Rolling_Caculator::SessionEnding(const SaveChangesQuestion::SessionEnd& session) {
    if (Reduced() || controller_->TapeData().Blank()) return true;
    return sessionAnswer_->Ask(session, [this](const SaveChangesQuestion::SessionEnd& asking) {
        return SaveChangesQuestion::MayEndSession(asking, services_.prompt, changes_,
                                                  SaveChangesQuestion::DocumentName(openCalculation_),
                                                  [this] { return SaveOnWayOut(); });
    });
}

bool Rolling_Caculator::SaveOnWayOut() {
    if (!openCalculation_.isEmpty()) return SaveCalculation(openCalculation_);
    return ChooseCalculationFile(1) && SaveCalculation(services_.vars.ChosenFileName);
}

void Rolling_Caculator::closeEvent(QCloseEvent* event) {
    // The session's end that the user answered quits the program without a second question.
    const bool answered = sessionAnswer_ && sessionAnswer_->CoversClose();
    if (!answered && !MayLeaveTape()) {
        event->ignore();
        return;
    }
    if (editor_) editor_->close();
    // The settings' other failures go unsaid; a full drive is one the user can mend.
    if (!services_.settingsPath.isEmpty() &&
        CalculatorSettingsFile::Write(services_.settingsPath, settings_) == RuntimeErrorNumber::DiskFull)
        services_.prompt.Message(FileErrors::DiskFullMessage, MessageButtons::Ok);
    QMainWindow::closeEvent(event);
}
