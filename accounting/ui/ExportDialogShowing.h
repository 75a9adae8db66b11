#pragma once
// How every ledger and statement export shows the shared save dialog.
#include <QString>
#include <QStringList>

class LoadSave;
class QWidget;

// The dialog with `patterns` offered (the first chosen) and the captions, owned by `owner`,
// opened in the folder of `projectPath`, the project's file ("" when it has none).
void ShowExportDialog(LoadSave& dialog, QWidget* owner, const QStringList& patterns, const QString& caption,
                      const QString& okCaption, const QString& projectPath);
