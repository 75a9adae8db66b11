#pragma once
// The calculator's open/save dialog: the shared dialog with one file type, ".Clc", and no
// type list. Every name it hands back ends in ".Clc"; the name box shows ".Clc" behind a
// name as it opens and whenever a file is picked in the list, and stays empty without one.
#include "calculator/ui/Rolling_Caculator.h"
#include "controls/LoadSave.h"

#include <QPointer>

inline const QString CalculationExtension = QStringLiteral(".Clc");

// The name a typed or picked name becomes: ".Clc" added, or put in place of another of the
// suite's extensions ("report.txt" is report.Clc); any other dot stays part of the name.
QString CalculationFileName(const QString& name);

class CalcLoadSave : public LoadSave {
    Q_OBJECT
public:
    CalcLoadSave(MainsVars& vars, Prompt& prompt, ScreenMetrics metrics = ScreenMetrics::Primary(), DriveSources sources = {});

    // The caller's caption and the OK button's caption ("Open" or "Save").
    void Prepare(const QString& caption, const QString& okCaption);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FollowDriveList();
    void TakePickedName();
    void ListDoubleClicked();
    void EndWithCalculationName();

    MainsVars& vars_;
    QPointer<DriveControl> followedList_;
};
