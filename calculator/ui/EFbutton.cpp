/*
 * Builds and runs the modeless function-button editor window: headings, the editable buttons in
 * two blocks, the name combo box, the tool-tip and formula boxes, and Use and Cancel. Every edit
 * goes into a FunctionButtonEditor that holds the working copies, while the boxes only show the
 * selected button and write back what is typed. Fill loads the calculator's buttons, a button
 * click selects one for editing, and Use emits the editor's applied copies before the window
 * closes.
 */
#include "calculator/ui/EFbutton.h"

#include "calculator/ui/RowDisplay.h"
#include "controls/ArialFont.h"
#include "controls/SuperButton.h"
#include "platform/Prompt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr uint32_t ButtonBack = Bgr(224, 224, 224);
constexpr uint32_t BuiltinBase = 99;
constexpr uint32_t CustomBase = 9999;
const QColor HeadingInk(192, 0, 0);
const QColor NoteInk(192, 64, 0);

}  // namespace

EFbutton::EFbutton(ScreenMetrics screen, QWidget* owner, Prompt& prompt)
    : QDialog(owner), screen_(screen), prompt_(prompt) {
    setWindowTitle(QStringLiteral("Edit Function Button..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    setFont(ArialFont(12));
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(back);
    setAutoFillBackground(true);
    // The designed size holds every control inside the client area.
    setFixedSize(screen_.ToPixels(11310), screen_.ToPixels(3435));
    CreateControls();
}

// Converts a rectangle in twips to pixels with the screen's metrics, each value on its own.
QRect EFbutton::Px(int x, int y, int w, int h) const {
    return QRect(screen_.ToPixels(x), screen_.ToPixels(y), screen_.ToPixels(w), screen_.ToPixels(h));
}

void EFbutton::CreateControls() {
    // Labels are kept in creation order, so L(1) is the " Function Formula :" heading that
    // ShowFormulaBox hides with the formula box.
    const auto label = [this](const QString& text, int x, int y, const QFont& font, const QColor& ink) {
        auto* l = new QLabel(text, this);
        l->setFont(font);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, ink);
        l->setPalette(p);
        l->move(screen_.ToPixels(x), screen_.ToPixels(y));
        l->adjustSize();
        labels_.push_back(l);
    };
    label(QStringLiteral("Function :"), 5355, 225, ArialFont(12, true), HeadingInk);
    label(QStringLiteral(" Function Formula :"), 5310, 990, ArialFont(12, true), HeadingInk);
    label(QStringLiteral("Select button to edit:"), 90, 180, ArialFont(12, true), HeadingInk);
    label(QStringLiteral("X - Represent Input(x) value to pass to the function."), 5355, 2025, ArialFont(11.25, true, true),
          NoteInk);
    label(QStringLiteral("T - Represent current total value pass to the function."), 5355, 2295,
          ArialFont(11.25, true, true), NoteInk);
    label(QStringLiteral("Formula Fix Values :"), 5355, 1710, ArialFont(11.25, true, true), NoteInk);
    label(QStringLiteral("Function Tool Tip Text :"), 7200, 225, ArialFont(12, true), HeadingInk);

    // Buttons 0 to 11 fill the left block and the rest the right, three to a row, 855 twips across
    // and 720 down: button 13 is j = 1, so x = 2745 + 855 = 3600 and y = 495.
    for (int i = 0; i < EditableFunctionButtons; ++i) {
        const bool builtin = i < 12;
        const int j = builtin ? i : i - 12;
        const int x = (builtin ? 90 : 2745) + 855 * (j % 3);
        const int y = 495 + 720 * (j / 3);
        auto* button = new SuperButton(this);
        button->setGeometry(Px(x, y, 810, 690));
        button->SetBackColor(ButtonBack);
        button->SetRenderColor(builtin ? BuiltinBase : CustomBase);
        button->SetFontSize(12);
        button->SetBorder(3);
        // Each button captures its own index, so a click selects that button's entry in the
        // editor.
        connect(button, &SuperButton::Click, this, [this, i] { Stific_Click(i); });
        stific_.push_back(button);
    }

    name_ = new QComboBox(this);
    name_->setEditable(true);
    name_->addItems(BuiltinFunctionNames());
    name_->setGeometry(Px(5355, 495, 1770, 390));
    name_->setToolTip(QStringLiteral("Select the function to use or create a new one..."));
    connect(name_, &QComboBox::editTextChanged, this, &EFbutton::NameChanged);

    tip_ = new QLineEdit(this);
    tip_->setGeometry(Px(7200, 495, 3615, 345));
    connect(tip_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // While ShowSelection sets filling_, the texts it puts in the boxes are not written back
        // into the editor.
        if (!filling_) editor_.SetToolTip(text);
    });

    formula_ = new QLineEdit(this);
    formula_->setGeometry(Px(5355, 1260, 5865, 345));
    formula_->setToolTip(QStringLiteral("Enter the Function Formula... Example (T/10+X+1)"));
    connect(formula_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!filling_) editor_.SetFormula(text);
    });

    // Index 0 is Use and 1 is Cancel, the numbering OK_Click expects.
    const struct { const char* caption; int x; uint32_t render; } okDesign[2] = {
        {"Use", 9630, 55555}, {"Cancel", 7965, 1111111111}};
    for (int i = 0; i < 2; ++i) {
        auto* button = new SuperButton(this);
        button->setGeometry(Px(okDesign[i].x, 2790, 1590, 555));
        button->SetBackColor(ButtonBack);
        button->SetRenderColor(okDesign[i].render);
        button->SetFontSize(12);
        button->SetBorder(3);
        button->SetCaption(QString::fromLatin1(okDesign[i].caption));
        connect(button, &SuperButton::Click, this, [this, i] { OK_Click(i); });
        ok_[i] = button;
    }
}

void EFbutton::Fill(const FunctionButtonSet& buttons) {
    // Any hidden dialog counts as a first showing, so a dialog that was closed and is filled again
    // starts at button 0.
    const bool first = !isVisible();
    editor_.Load(buttons);
    if (first) editor_.Select(0);
    // Every button's caption and tool tip is refreshed from the loaded copies, whether or not this
    // is a first showing.
    for (int i = 0; i < EditableFunctionButtons; ++i) {
        const FunctionButtonTexts& texts = editor_.Button(i);
        Stific(i)->SetCaption(texts.caption);
        Stific(i)->setToolTip(texts.toolTip);
    }
    if (first) ShowSelection();
}

void EFbutton::Stific_Click(int index) {
    // Select clamps the index into range before the boxes show that button.
    editor_.Select(index);
    ShowSelection();
    name_->setFocus();
}

void EFbutton::ShowSelection() {
    const FunctionButtonTexts& texts = editor_.Button(editor_.EditIndex());
    filling_ = true;
    tip_->setText(texts.toolTip);
    formula_->setText(texts.formula);
    filling_ = false;
    // The name box writes the caption back, which is the caption it already has.
    name_->setEditText(texts.caption);
    ShowFormulaBox();
}

void EFbutton::NameChanged(const QString& text) {
    // A name goes into the tape's entries, which stand on one line each in a calculation file.
    if (text.contains(u'\n') || text.contains(u'\r')) {
        // Putting back the stored caption raises editTextChanged again; that text passes the check
        // and writes the same caption.
        name_->setEditText(editor_.Button(editor_.EditIndex()).caption);
        prompt_.TellRefused(ButtonNameRefusedNotice);
        return;
    }
    editor_.SetName(text);
    Stific(editor_.EditIndex())->SetCaption(text);
    ShowFormulaBox();
}

void EFbutton::ShowFormulaBox() {
    // The formula box and its heading disappear when the caption is one of the built-in function
    // names.
    const bool shown = editor_.FormulaShown();
    formula_->setVisible(shown);
    L(1)->setVisible(shown);
}

void EFbutton::OK_Click(int index) {
    // Cancel emits nothing. Unsent edits stay in the editor until the next Fill reloads the
    // calculator's buttons over them.
    if (index == 0) emit Used(editor_.Applied());
    close();
}
