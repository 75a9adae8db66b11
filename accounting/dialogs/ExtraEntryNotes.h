#pragma once
// The extended-notes window: one large text box holding the selected entry's extended note,
// the several-line part of the entry's Notes after the first "_". It is modal while open,
// keeps ExtendedNote up to date on every change, and on closing writes the entry's last Notes
// anew from the note box's text and the extended note. There is no cancel.
#include "controls/ProgramFont.h"
#include "accounting/model/Project.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"

#include <QDialog>
#include <QString>

class QPlainTextEdit;

class ExtraEntryNotes : public QDialog {
    Q_OBJECT
public:
    // `noteText`: the note box's text, written back before the "_". `prompt` tells the keys
    // the box leaves out.
    ExtraEntryNotes(Project& project, QString& extendedNote, QString noteText, Prompt& prompt, ScreenMetrics screen,
                    QWidget* owner = nullptr);

    QPlainTextEdit* ExtraNotes() const { return extraNotes_; }

    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ExtraNotes_Change();

    Project& project_;
    QString& extendedNote_;
    QString noteText_;
    Prompt& prompt_;
    QPlainTextEdit* extraNotes_ = nullptr;
};

// Opens the window modally over `owner`; returns once it has closed and written the Notes.
void ShowExtraEntryNotes(Project& project, QString& extendedNote, const QString& noteText, Prompt& prompt,
                         ScreenMetrics screen, QWidget* owner);
