#pragma once
// A box whose text goes into a file of the 8-bit code page takes only the letters that page
// holds. A letter it cannot hold would be written as another one (or as its number), so the text
// shown would not be the text saved, and reopened it would read as something else, silently.
// The box refuses such a letter however it comes, typed, pasted, dropped or composed by an input
// method, and the whole edit that brings it with it: the box stays as it was, and the user hears
// the refusal sound and reads which letter was left out and why. A text the program itself shows
// stands as it is, and editing it keeps the letters it already holds.
#include <QPlainTextEdit>
#include <QString>
#include <QStringView>

class Prompt;
class QLineEdit;

// The first letter (a surrogate pair whole) that `after` holds more often than `before` and the
// code page cannot hold; "" when the edit from `before` to `after` brings in no such letter.
QString LetterBroughtIn(QStringView before, QStringView after);
// The first letter of `text` the code page cannot hold; "" when it holds them all.
QString LetterTheCodePageLacks(QStringView text);

// `notice` with the letter in place of %1 and its code point ("U+0142") in place of %2.
QString CodePageRefusal(const QString& notice, QStringView letter);

// Makes `box` undo any edit of the user's that brings in a letter the code page cannot hold and
// tell it through `prompt` with `notice` (see CodePageRefusal). The box's other refusals (its
// length limit) are told as TellRefusedInput tells them.
void KeepToCodePage(QLineEdit& box, Prompt& prompt, const QString& notice);

// A multi-line box that keeps to the code page as KeepToCodePage keeps a line box.
class CodePageTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    CodePageTextBox(Prompt& prompt, QString notice, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Tells the refusal when `text` holds a letter the code page cannot; true when so.
    bool Refuses(QStringView text);

    Prompt& prompt_;
    QString notice_;
};
