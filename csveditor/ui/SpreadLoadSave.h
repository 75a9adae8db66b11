#pragma once
// The CSV editor's open/save dialog: the shared dialog with a delimiter list beside the type
// list, an error line, files listed beside folders, and the last delimiter and type kept in
// the settings store. Changing the type keeps the typed name and gives it the new extension.
#include "controls/LoadSave.h"
#include "csveditor/ui/MySpreadGlobal.h"
#include "platform/SettingsStore.h"

class QComboBox;
class QLabel;

class SpreadLoadSave : public LoadSave {
    Q_OBJECT
public:
    SpreadLoadSave(MySpreadGlobal& global, SettingsStore& settings, Prompt& prompt, QString application,
                   ScreenMetrics metrics = ScreenMetrics::Primary(), DriveSources sources = {});

    QComboBox* Delim() const { return delim_; }
    QLabel* ErrMs() const { return errMs_; }

    // The handlers, public so that hosts and tests run them as the lists do.
    void SpreadCombo1_Click();
    void Delim_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyType(const QString& pattern);
    void RenameToType();
    void TakeListFile();
    void WireLists();
    void PlaceSpreadControls();

    MySpreadGlobal& global_;
    SettingsStore& settings_;
    QString application_;
    QWidget* commOutline_ = nullptr;
    QComboBox* delim_ = nullptr;
    QLabel* errMs_ = nullptr;
};
