#include "accounting/ui/ExportDialogShowing.h"

#include "controls/LoadSave.h"

#include <QComboBox>

void ShowExportDialog(LoadSave& dialog, QWidget* owner, const QStringList& patterns, const QString& caption,
                      const QString& okCaption, const QString& projectPath)
{
    dialog.Prepare(patterns, caption, okCaption);
    dialog.OpenInFolderOf(projectPath);
    dialog.Combo1()->setEditText(patterns.value(0));
    // One dialog serves every report: a name typed for one report is none for another.
    dialog.StartNameFor(owner);
    dialog.ShowModal(owner);
}
