/*
 * A modal window edits the caller's extended-note string in place through one non-wrapping text
 * box. Every text change turns the box's "\n" line ends back into CR LF and stores the result in
 * the referenced string. A typed key that would enter "_" is refused through the prompt. done()
 * strips any "_" from a copy before writing the entry's Notes from the note text and that copy.
 */
#include "controls/ArialFont.h"
#include "accounting/dialogs/ExtraEntryNotes.h"

#include "accounting/model/RowEdits.h"
#include "accounting/model/RowValueParsing.h"
#include "accounting/model/StringTable.h"
#include "controls/CodePageBox.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

// The text box works with "\n"; the entry keeps its lines joined by CR LF.
QString ToBoxText(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
// Fed only the box's own text, whose lines end in a bare "\n"; for example, "a\nb" becomes
// "a\r\nb".
QString FromBoxText(QString text) { return text.replace(u'\n', QStringLiteral("\r\n")); }

}  // namespace

ExtraEntryNotes::ExtraEntryNotes(Project& project, QString& extendedNote, QString noteText, Prompt& prompt,
                                 ScreenMetrics screen, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint),
      project_(project), extendedNote_(extendedNote), noteText_(std::move(noteText)),
      prompt_(prompt)
{
    setWindowTitle(QStringLiteral("Extended Entry Notes..."));
    setWindowModality(Qt::ApplicationModal);
    resize(screen.ToPixels(11235), screen.ToPixels(5505));

    extraNotes_ = new CodePageTextBox(prompt_, LoadResString(CodePageLacksLetter), this);
    extraNotes_->setLineWrapMode(QPlainTextEdit::NoWrap);
    extraNotes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    extraNotes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    extraNotes_->installEventFilter(this);

    // Load: the program's font at 12 points.
    QFont font = extraNotes_->font();
    // An empty family from the project's font keeps the box's default family; the size is 12
    // points through ScaledPoints either way.
    const QString family = ProgramFont{&project_.UserFontName, &project_.UserFontCharset}.Name();
    if (!family.isEmpty()) font.setFamily(family);
    font.setPointSizeF(ScaledPoints(12));
    extraNotes_->setFont(font);

    extraNotes_->setPlainText(ToBoxText(extendedNote_));
    // Connected after setPlainText, so loading the note fires no ExtraNotes_Change and does not
    // rewrite the caller's string.
    connect(extraNotes_, &QPlainTextEdit::textChanged, this, &ExtraEntryNotes::ExtraNotes_Change);
    extraNotes_->setGeometry(rect());

    // Centres on the owner's screen when it has one, otherwise on the dialog's own; nothing moves
    // when neither gives a screen.
    if (const QScreen* s = owner && owner->screen() ? owner->screen() : this->screen())
        move(s->geometry().center() - rect().center());
}

void ExtraEntryNotes::ExtraNotes_Change() { extendedNote_ = FromBoxText(extraNotes_->toPlainText()); }

void ExtraEntryNotes::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    extraNotes_->setGeometry(rect());
}

bool ExtraEntryNotes::eventFilter(QObject* watched, QEvent* event)
{
    // Only typed keys are checked here; a "_" that arrives by paste passes, and done() removes it.
    if (watched == extraNotes_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text().contains(u'_')) {
        prompt_.TellRefused(NoteSeparatorRefusedNotice);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ExtraEntryNotes::done(int result)
{
    // Closing always writes: a "_" that came in by a paste must not split the entry's Notes.
    QString extended = extendedNote_;
    // The removal works on a copy, so the caller's extended-note string keeps its text unchanged.
    extended.remove(u'_');
    WriteEntryNotes(project_, noteText_, extended);
    QDialog::done(result);
}

void ShowExtraEntryNotes(Project& project, QString& extendedNote, const QString& noteText, Prompt& prompt,
                         ScreenMetrics screen, QWidget* owner)
{
    ExtraEntryNotes window(project, extendedNote, noteText, prompt, screen, owner);
    window.exec();
}
