#include "controls/CodePageBox.h"

#include "controls/EditChecks.h"
#include "controls/RefusedInput.h"
#include "platform/CodePage.h"
#include "platform/Prompt.h"

#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QValidator>
#include <utility>

namespace {

// Calls `each` with every letter of `text` the code page cannot hold, a surrogate pair whole, until
// it returns false.
template <class Each>
void ForEachLackedLetter(QStringView text, Each each)
{
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QStringView letter = text.sliced(i, pair ? 2 : 1);
        i += letter.size();
        if (!CodePage::Holds(letter) && !each(letter)) return;
    }
}

// The letters of `text` the code page cannot hold, each with how often it comes.
QHash<QString, int> LackedLetters(QStringView text)
{
    QHash<QString, int> counts;
    if (CodePage::Holds(text)) return counts;
    ForEachLackedLetter(text, [&counts](QStringView letter) {
        ++counts[letter.toString()];
        return true;
    });
    return counts;
}

// The line box's check of every change: the toolkit runs it for keys, pastes, drops and
// input-method text alike, and undoes the change it refuses before anyone hears of it.
class CodePageCheck : public QValidator {
public:
    explicit CodePageCheck(QLineEdit& box) : QValidator(&box), box_(box), before_(box.text())
    {
        // What the box held before an edit is what it held when its text last changed: the
        // check runs before the box takes a change and says so.
        connect(&box, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    }

    State validate(QString& input, int&) const override
    {
        // A text the program sets (the project's own) stands as it is.
        refused_ = box_.isModified() ? LetterBroughtIn(before_, input) : QString();
        if (refused_.isEmpty()) toldEarly_ = false;
        return refused_.isEmpty() ? Acceptable : Invalid;
    }

    // What to tell of the box's refusal, asked at each one. A paste the length limit cuts short
    // is refused for its length before this check sees it, with the cut text already in the
    // box: the letter it brings is told then, once, as the reason of the whole refusal.
    std::optional<QString> Refusal(const QString& notice)
    {
        if (const QString letter = std::exchange(refused_, QString()); !letter.isEmpty()) {
            if (std::exchange(toldEarly_, false)) return QString();
            return CodePageRefusal(notice, letter);
        }
        const QString letter = box_.isModified() ? LetterBroughtIn(before_, box_.text()) : QString();
        if (letter.isEmpty()) return std::nullopt;
        toldEarly_ = true;
        return CodePageRefusal(notice, letter);
    }

private:
    QLineEdit& box_;
    QString before_;
    mutable QString refused_;  // the letter the last check refused the edit for
    mutable bool toldEarly_ = false;
};

}  // namespace

QString LetterBroughtIn(QStringView before, QStringView after)
{
    if (CodePage::Holds(after)) return {};
    QHash<QString, int> held = LackedLetters(before);
    QString brought;
    ForEachLackedLetter(after, [&](QStringView letter) {
        if (--held[letter.toString()] >= 0) return true;
        brought = letter.toString();
        return false;
    });
    return brought;
}

QString LetterTheCodePageLacks(QStringView text) { return LetterBroughtIn({}, text); }

QString CodePageRefusal(const QString& notice, QStringView letter)
{
    const char32_t code = letter.size() == 2 ? QChar::surrogateToUcs4(letter.at(0), letter.at(1)) : letter.at(0).unicode();
    return notice.arg(letter, QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QChar(u'0')).toUpper());
}

void KeepToCodePage(QLineEdit& box, Prompt& prompt, const QString& notice)
{
    auto* check = new CodePageCheck(box);
    AddEditCheck(box, check);
    TellRefusedInput(box, prompt, [check, notice] { return check->Refusal(notice); });
}

CodePageTextBox::CodePageTextBox(Prompt& prompt, QString notice, QWidget* parent)
    : QPlainTextEdit(parent), prompt_(prompt), notice_(std::move(notice))
{
}

bool CodePageTextBox::Refuses(QStringView text)
{
    const QString letter = LetterTheCodePageLacks(text);
    if (letter.isEmpty()) return false;
    prompt_.TellRefused(CodePageRefusal(notice_, letter));
    return true;
}

void CodePageTextBox::keyPressEvent(QKeyEvent* event)
{
    // Whatever text the key brings is checked, held with Alt or AltGr too.
    if (Refuses(event->text())) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CodePageTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (Refuses(event->commitString())) {
        // The composition is dropped with its text: nothing of it stays in the box.
        QInputMethodEvent dropped;
        QPlainTextEdit::inputMethodEvent(&dropped);
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void CodePageTextBox::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText() && Refuses(source->text())) return;
    QPlainTextEdit::insertFromMimeData(source);
}
