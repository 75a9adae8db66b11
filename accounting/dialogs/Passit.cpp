/*
 * Builds and runs the project-password prompt. The constructor lays out a label, a masked entry
 * box and an exit button in twips converted to pixels, paints a grey band once into an image, and
 * centres the dialog. Each text change is compared with the password, and a match stores it in the
 * caller's optional and accepts. Each typed character is counted in a counter shared across
 * prompts, and reaching the limit or clicking the button asks the exit service to end the program.
 * AskPassword runs the dialog modally and returns the caller's optional.
 */
#include "accounting/dialogs/Passit.h"

#include "controls/ArialFont.h"
#include "controls/ControlColour.h"
#include "controls/RefusedInput.h"
#include "controls/SuperButton.h"
#include "common/GreyShades.h"
#include "accounting/model/StringTable.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

namespace {

// Shown with an OK button just before the program is ended for too many keystrokes.
const char* const HackingMessage = "Hacking Protection Activated, Ending";

// The label and entry box take the project font's name at 9.75 points; an empty name falls back to
// Arial.
QFont BoxFont(const ProgramFont& font)
{
    return ScaledFont(font.Name().isEmpty() ? QStringLiteral("Arial") : font.Name(), 9.75, true);
}

}  // namespace

Passit::Passit(const QString& userPassword, std::optional<QString>& passwordEntered, PassitServices services,
               QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      userPassword_(userPassword), passwordEntered_(passwordEntered), s_(services)
{
    setWindowModality(Qt::ApplicationModal);
    const ScreenMetrics& m = s_.metrics;
    setFixedSize(m.ToPixels(3180), m.ToPixels(1755));
    setFont(ArialFont(8.25, true));

    l2_ = new QLabel(this);
    l2_->setGeometry(m.ToPixels(300), m.ToPixels(240), m.ToPixels(2655), m.ToPixels(240));
    l2_->setAlignment(Qt::AlignCenter);
    l2_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette labelPalette = l2_->palette();
    labelPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l2_->setPalette(labelPalette);

    upass_ = new QLineEdit(this);
    upass_->setGeometry(m.ToPixels(240), m.ToPixels(540), m.ToPixels(2655), m.ToPixels(300));
    // The style sheet below sets the mask character by its character code.
    upass_->setEchoMode(QLineEdit::Password);
    upass_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    upass_->setAlignment(Qt::AlignCenter);
    upass_->setMaxLength(80);
    // The dialog sees each key press before the box does, so CountKeystroke runs for every key
    // typed there.
    upass_->installEventFilter(this);
    TellRefusedInput(*upass_, s_.prompt);
    // textChanged also fires when the text is set in code, so any way the box gets the password
    // closes the dialog.
    connect(upass_, &QLineEdit::textChanged, this, &Passit::Upass_Change);

    command1_ = new SuperButton(this, s_.font);
    command1_->setGeometry(m.ToPixels(900), m.ToPixels(960), m.ToPixels(1455), m.ToPixels(570));
    command1_->SetRenderColor(0x01B207);
    command1_->SetFontSize(12);
    command1_->SetBorder(3);
    connect(command1_, &SuperButton::Click, this, &Passit::Command1_Click);

    // Load.
    DrawBand();
    setWindowTitle(LoadResString(184));
    command1_->SetCaption(LoadResString(116));
    l2_->setText(LoadResString(224));
    l2_->setFont(BoxFont(s_.font));
    upass_->setFont(BoxFont(s_.font));

    // Uses the owner's screen when there is one, else the dialog's own; with neither, the window
    // system places it.
    if (const QScreen* screen = owner && owner->screen() ? owner->screen() : this->screen())
        move(screen->geometry().center() - rect().center());
}

// Runs after setFixedSize because the image takes the dialog's size then and is never redrawn.
// Rows 1 to 30 take shades 1 to 30 and rows 31 to 60 take 30 down to 1, so j = 1 draws shade 1 at
// row 1 and shade 30 at row 31.
void Passit::DrawBand()
{
    // A band over the top 60 rows that darkens to its middle and lightens again.
    const GreyShadeTable greys = GreyShades();
    background_ = QImage(size(), QImage::Format_RGB32);
    background_.fill(palette().color(QPalette::Window));
    QPainter p(&background_);
    for (int j = 1; j <= 30; ++j) {
        p.setPen(QColor(ControlColour::Resolve(greys[j])));
        p.drawLine(0, j, width() - 1, j);
        p.setPen(QColor(ControlColour::Resolve(greys[31 - j])));
        p.drawLine(0, j + 30, width() - 1, j + 30);
    }
}

void Passit::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, background_);
}

void Passit::Upass_Change(const QString& text)
{
    // An empty password never matches, so the dialog cannot close by itself then. For password
    // "abc", typing "a" and "ab" changes nothing, and "abc" accepts at once.
    if (userPassword_.isEmpty() || text != userPassword_)
        return;
    // Written before accept so it holds the password when exec returns.
    passwordEntered_ = userPassword_;
    accept();
}

void Passit::CountKeystroke()
{
    // The count is never reset, so earlier prompts' keys count too: with 499 counted, the next
    // character ends the program.
    ++s_.keystrokeCount;
    if (s_.keystrokeCount < KeystrokeLimit)
        return;
    s_.prompt.Message(QString::fromLatin1(HackingMessage), MessageButtons::Ok);
    EndProgram();
}

void Passit::Command1_Click()
{
    EndProgram();
}

void Passit::EndProgram()
{
    s_.exit.EndNow(0);
    // Only an exit that lets the program live on (a test's) gets here: nothing was entered.
    reject();
}

bool Passit::eventFilter(QObject* watched, QEvent* event)
{
    // Every character typed counts, Backspace included; the key still reaches the box.
    if (watched == upass_ && event->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent*>(event)->text().isEmpty())
        CountKeystroke();
    return QDialog::eventFilter(watched, event);
}

std::optional<QString> AskPassword(const QString& userPassword, std::optional<QString>& passwordEntered,
                                   PassitServices services, QWidget* owner)
{
    Passit prompt(userPassword, passwordEntered, services, owner);
    // The result code is unused; the outcome is read from passwordEntered.
    prompt.exec();
    return passwordEntered;
}
