/*
 * Builds a fixed-size print set-up dialog laid out in twips through the screen metrics, and ties
 * every choice straight to the current printer of printers_. Load puts the printer in portrait,
 * remembers its paper, probes the paper codes it takes, fills the printer list and shows the marks
 * matching the printer's orientation, colour mode and quality. Each handler writes one setting and
 * reads the printer back, so marks show what it accepted; Print reads those marks and applies them
 * again. Signal blockers keep changes made by code from reaching the handlers.
 */
#include "controls/Printformer.h"
#include "controls/ArialFont.h"

#include "common/Colour.h"
#include "common/RuntimeError.h"
#include "controls/PrintformerChoices.h"
#include "controls/PrintformerPicture.h"
#include "controls/RefusedInput.h"
#include "platform/MousePointer.h"
#include "platform/WheelRule.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// Shown when loading fails, when the printer refuses the chosen paper, and for any step of Print
// that fails, in that order.
const QString PrinterTrouble = QStringLiteral("Printer Trouble");
const QString PaperRefused = QStringLiteral("Printer does not support this paper size");
const QString PrinterProblem = QStringLiteral("Printer Problem, check printer, paper and cables");

QFont ListFont()
{
    return ArialFont(9.75);
}

void SetShown(QWidget* mark, bool shown) { mark->setHidden(!shown); }

// Runs one step whose failure the dialog passes over.
template <typename Step>
bool Try(Step step)
{
    // Only std::exception is caught; the result tells AllPages which paper codes the printer took
    // and is ignored elsewhere.
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Builds and resets the controls only; nothing is read from the printer until the first ShowModal
// loads the dialog.
Printformer::Printformer(Printers& printers, PrintSetupHandOver handOver, Prompt& prompt, ScreenMetrics screen,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      printers_(printers), handOver_(handOver), prompt_(prompt), screen_(screen)
{
    setWindowTitle(QStringLiteral("Print Page(s)..."));
    setModal(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColourFromBgr(0xF0F0F0));
    setPalette(palette);
    setAutoFillBackground(true);
    setFixedSize(Twips(0, 0, 5115, 3000).size());
    BuildControls();
    ResetControls();
}

QRect Printformer::Twips(int x, int y, int w, int h) const
{
    return QRect(screen_.ToPixels(x), screen_.ToPixels(y), screen_.ToPixels(w), screen_.ToPixels(h));
}

QGroupBox* Printformer::Frame(const QString& caption, int x, int y, int w, int h)
{
    auto* frame = new QGroupBox(caption, this);
    frame->setGeometry(Twips(x, y, w, h));
    frame->setFont(ArialFont(9, true));
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, ColourFromBgr(0x404040));
    frame->setPalette(palette);
    return frame;
}

void Printformer::BuildControls()
{
    const QFont listFont = ListFont();

    QGroupBox* pageType = Frame(QStringLiteral("Page Type :"), 60, 90, 3630, 645);
    combo2_ = new QComboBox(pageType);
    combo2_->setGeometry(Twips(80, 210, 3450, 360));
    combo2_->setFont(listFont);
    // activated fires on a user's choice only, not on setCurrentIndex, so SelectPaper calls
    // Combo2_Click itself.
    connect(combo2_, &QComboBox::activated, this, [this] { Combo2_Click(); });

    QGroupBox* textSize = Frame(QStringLiteral("Text Size :"), 3735, 90, 1275, 645);
    pxSize_ = new QComboBox(textSize);
    pxSize_->setEditable(true);
    // NoInsert keeps typed sizes in the edit line instead of adding them to the list;
    // editTextChanged fires on each keystroke and on setEditText, hence the blockers.
    pxSize_->setInsertPolicy(QComboBox::NoInsert);
    pxSize_->setGeometry(Twips(120, 210, 1035, 360));
    pxSize_->setFont(listFont);
    pxSize_->addItems({"100%", "90%", "80%", "70%", "60%", "50%"});
    pxSize_->setToolTip(QStringLiteral("Print Text Size..."));
    pxSize_->installEventFilter(this);
    // Focus can leave from the combo or from its line edit, so both report to eventFilter and
    // either reaches PxSize_LostFocus.
    pxSize_->lineEdit()->installEventFilter(this);
    connect(pxSize_, &QComboBox::editTextChanged, this, [this] { PxSize_Change(); });

    QGroupBox* colour = Frame(QStringLiteral("Color :"), 60, 750, 1230, 885);
    const int colourX[2] = {90, 630};
    const char* colourTips[2] = {"Print in Blank and White...", "Print in Color..."};
    const PrintformerPictureKind colourKinds[2] = {PrintformerPictureKind::BlackAndWhite,
                                                   PrintformerPictureKind::Colour};
    for (int i = 0; i < 2; ++i) {
        dpiColorFram_[i] = new PrintformerMark(true, colour);
        dpiColorFram_[i]->setGeometry(Twips(colourX[i], 240, 465, 555));
        dpiColorIt_[i] = new PrintformerPicture(colourKinds[i], Twips(0, 0, 375, 465).size(), colour);
        dpiColorIt_[i]->move(Twips(colourX[i] + 45, 285, 0, 0).topLeft());
        dpiColorIt_[i]->setToolTip(QString::fromLatin1(colourTips[i]));
        // Index 1 is the black-and-white picture and 2 the colour one; the same number is passed
        // to SetColorMode and picks the mark afterwards.
        connect(dpiColorIt_[i], &PrintformerPicture::Clicked, this, [this, i] { DPIColorIt_Click(i + 1); });
    }

    QGroupBox* quality = Frame(QStringLiteral("Quality :"), 1350, 765, 2310, 885);
    const int qualityX[4] = {90, 630, 1170, 1710};
    const char* qualityTips[4] = {"Draft...", "Low...", "Medium...", "Best Quality"};
    const PrintformerPictureKind qualityKinds[4] = {PrintformerPictureKind::Draft, PrintformerPictureKind::Low,
                                                    PrintformerPictureKind::Medium, PrintformerPictureKind::Best};
    for (int i = 0; i < 4; ++i) {
        dpiFram_[i] = new PrintformerMark(true, quality);
        dpiFram_[i]->setGeometry(Twips(qualityX[i], 240, 465, 555));
        dpiBox_[i] = new PrintformerPicture(qualityKinds[i], Twips(0, 0, 375, 465).size(), quality);
        dpiBox_[i]->move(Twips(qualityX[i] + 45, 285, 0, 0).topLeft());
        dpiBox_[i]->setToolTip(QString::fromLatin1(qualityTips[i]));
        // Picture i+1 asks for quality -(i+1), so draft asks -1 and best -4; ShowQualityMark
        // negates the reply to find the mark.
        connect(dpiBox_[i], &PrintformerPicture::Clicked, this, [this, i] { DPIBox_Click(i + 1); });
    }

    QGroupBox* landscape = Frame(QStringLiteral("Landscape :"), 3735, 750, 1275, 885);
    shapL_[0] = new PrintformerMark(false, landscape);
    shapL_[0]->setGeometry(Twips(60, 240, 495, 555));
    shapL_[1] = new PrintformerMark(false, landscape);
    shapL_[1]->setGeometry(Twips(585, 270, 555, 495));
    porL_[0] = new PrintformerPicture(PrintformerPictureKind::Portrait, Twips(0, 0, 375, 465).size(), landscape);
    porL_[0]->move(Twips(120, 280, 0, 0).topLeft());
    porL_[0]->setToolTip(QStringLiteral("Portrait..."));
    porL_[1] = new PrintformerPicture(PrintformerPictureKind::Landscape, Twips(0, 0, 465, 375).size(), landscape);
    porL_[1]->move(Twips(630, 330, 0, 0).topLeft());
    porL_[1]->setToolTip(QStringLiteral("Landscape..."));
    for (int i = 0; i < 2; ++i)
        connect(porL_[i], &PrintformerPicture::Pressed, this, [this, i] { PorL_MouseDown(i + 1); });

    QGroupBox* printer = Frame(QStringLiteral("Printer :"), 60, 1650, 3570, 705);
    combo1_ = new QComboBox(printer);
    combo1_->setGeometry(Twips(135, 225, 3360, 360));
    combo1_->setFont(listFont);
    combo1_->setToolTip(QStringLiteral("Select Printer..."));
    combo1_->installEventFilter(this);
    connect(combo1_, &QComboBox::activated, this, [this] { Combo1_Click(); });

    QGroupBox* copies = Frame(QStringLiteral("Copies"), 3735, 1620, 1275, 705);
    copying_ = new QLineEdit(copies);
    copying_->setGeometry(Twips(140, 225, 795, 360));
    copying_->setFont(listFont);
    copying_->setAlignment(Qt::AlignCenter);
    // Three characters match the bar's range of 1 to 999; only the bar writes to the line, and
    // Print reads whatever the line holds.
    copying_->setMaxLength(3);
    TellRefusedInput(*copying_, prompt_);
    vScroll1_ = new QScrollBar(Qt::Vertical, copies);
    vScroll1_->setGeometry(Twips(945, 135, 240, 450));
    vScroll1_->setRange(1, 999);
    connect(vScroll1_, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    // The line and its bar make one spin box of copies, which chooses like any other.
    WheelRule::MarkValueBox(*copies);

    check1_ = new QPushButton(QStringLiteral("Duplex"), this);
    check1_->setCheckable(true);
    check1_->setGeometry(Twips(90, 2445, 855, 480));
    check1_->setToolTip(QStringLiteral("Print on both sides of a page... (Printer must support it)"));
    check1_->setAutoDefault(false);
    connect(check1_, &QPushButton::clicked, this, [this] { Check1_Click(); });

    command2_ = new QPushButton(QStringLiteral("Cancel"), this);
    command2_->setGeometry(Twips(2700, 2445, 1065, 510));
    command2_->setAutoDefault(false);
    connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });

    command1_ = new QPushButton(QStringLiteral("Print"), this);
    command1_->setGeometry(Twips(3825, 2445, 1215, 510));
    QFont bold = command1_->font();
    bold.setBold(true);
    command1_->setFont(bold);
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The pictures lie above their marks.
    for (auto* picture : porL_) picture->raise();
    for (auto* picture : dpiBox_) picture->raise();
    for (auto* picture : dpiColorIt_) picture->raise();
}

void Printformer::ResetControls()
{
    // Blocks the four controls whose signals reach handlers, so a reset writes no printer setting
    // or scale; setChecked and setText emit nothing those handlers hear.
    const QSignalBlocker b1(combo1_), b2(combo2_), b3(pxSize_), b4(vScroll1_);
    combo1_->clear();
    combo2_->clear();
    pxSize_->setEditText(QStringLiteral("100%"));
    vScroll1_->setValue(1);
    copying_->setText(QStringLiteral("1"));
    check1_->setChecked(false);
    // Both orientation marks start shown and no quality or colour mark; Load then hides what the
    // printer does not report.
    for (auto* mark : shapL_) SetShown(mark, true);
    for (auto* mark : dpiFram_) SetShown(mark, false);
    for (auto* mark : dpiColorFram_) SetShown(mark, false);
}

bool Printformer::Shown(const QWidget* mark) { return !mark->isHidden(); }

void Printformer::ShowModal(QWidget* owner)
{
    if (!loaded_)
        Load();
    if (!loaded_)
        return;
    QRect area;
    if (owner)
        area = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // With no owner and no primary screen the area stays invalid and the dialog keeps its
    // position.
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
    exec();
}

void Printformer::Load()
{
    // Both hand-over pointers are written here and must be set. Portrait is asked for before the
    // paper is read; if reading fails, initialPaper_ keeps its previous value.
    ResetControls();
    *handOver_.PrintCopies = 1;
    Try([&] { Printer().SetOrientation(PrinterSetting::Portrait); });
    paperCount_ = 0;
    Try([&] { initialPaper_ = static_cast<int16_t>(Printer().PaperSize()); });
    *handOver_.PrintScale = 1.0f;
    // Probes the papers and reselects initialPaper_ before the printer list exists; errors there
    // are passed over inside AllPages.
    AllPages();

    try {
        {
            const QSignalBlocker blocker(combo1_);
            combo1_->addItems(printers_.DeviceNames());
        }
        PrinterDevice& printer = Printer();
        const int orientation = printer.Orientation();
        // Only the mark of the reported orientation stays; any other value leaves both shown, and
        // Print then applies portrait.
        if (orientation == PrinterSetting::Portrait)
            SetShown(ShapL(2), false);
        else if (orientation == PrinterSetting::Landscape)
            SetShown(ShapL(1), false);
        const int colourMode = printer.ColorMode();
        if (colourMode == PrinterSetting::Monochrome || colourMode == PrinterSetting::Colour)
            SetShown(DPIcolorFram(colourMode), true);
        ShowQualityMark(printer.PrintQuality());
        const QSignalBlocker blocker(combo1_);
        combo1_->setCurrentIndex(printers_.CurrentIndex());
        loaded_ = true;
    } catch (const std::exception&) {
        prompt_.Message(PrinterTrouble);
        *handOver_.PrintCopies = 0;
        Unload();
    }
}

void Printformer::Unload()
{
    loaded_ = false;
    if (isVisible())
        QDialog::done(QDialog::Rejected);
    ResetControls();
}

void Printformer::AllPages()
{
    {
        const QSignalBlocker blocker(combo2_);
        combo2_->clear();
    }
    // Each probe sets the printer's paper, which can take time, and leaves the printer on the last
    // code it took until SelectPaper applies the chosen one.
    MousePointer::Set(PointerShape::Hourglass);
    paperCount_ = 0;
    PrinterDevice* printer = nullptr;
    // Without a current printer, printer stays null, no code is probed and the list stays empty.
    Try([&] { printer = &Printer(); });
    // Codes 1 to 41, so at most 41 of the 42 slots fill: with codes 1, 5 and 9 taken, paperCodes_
    // begins 1, 5, 9 and paperCount_ is 3.
    for (int code = 1; printer && code < MaxPapers; ++code) {
        if (Try([&] { printer->SetPaperSize(code); }))
            paperCodes_[static_cast<size_t>(paperCount_++)] = static_cast<int16_t>(code);
    }
    MousePointer::Set(PointerShape::Default);

    {
        const QSignalBlocker blocker(combo2_);
        for (int k = 0; k < paperCount_; ++k) {
            const int code = paperCodes_[static_cast<size_t>(k)];
            combo2_->addItem(PrintformerChoices::PaperName(code));
            // With initialPaper_ 9 that list gives paperChoice_ 2; when nothing matches,
            // paperChoice_ keeps its earlier position.
            if (code == initialPaper_)
                paperChoice_ = static_cast<int16_t>(k);
        }
    }
    // An empty list, or an earlier position past the new count, selects nothing.
    if (paperChoice_ < paperCount_)
        SelectPaper(paperChoice_);
}

void Printformer::SelectPaper(int position)
{
    {
        const QSignalBlocker blocker(combo2_);
        combo2_->setCurrentIndex(position);
    }
    Combo2_Click();
}

void Printformer::Combo1_Click()
{
    const QString name = combo1_->currentText();
    try {
        printers_.SetCurrent(name);
    } catch (const std::exception&) {
        // A blank rather than the program's name: this warning carries no title.
        prompt_.Message(QStringLiteral("Can not set ") + name, MessageButtons::Ok, MessageIcon::Exclamation,
                        QStringLiteral(" "));
        return;
    }
    // A new printer takes other papers, so the list is probed again for it; after a failure above
    // it is not.
    AllPages();
}

void Printformer::Combo2_Click()
{
    const int position = combo2_->currentIndex();
    try {
        if (position < 0 || position >= paperCount_)
            throw RuntimeError(RuntimeErrorNumber::InvalidPropertyValue);
        Printer().SetPaperSize(paperCodes_[static_cast<size_t>(position)]);
    } catch (const std::exception&) {
        prompt_.Message(PaperRefused);
    }
}

void Printformer::PorL_MouseDown(int index)
{
    SetShown(ShapL(index), true);
    Try([&] { Printer().SetOrientation(index); });
    // The marks follow what the printer took, which may not be what was asked.
    Try([&] {
        const int orientation = Printer().Orientation();
        if (orientation == PrinterSetting::Portrait || orientation == PrinterSetting::Landscape) {
            SetShown(ShapL(orientation), true);
            // 3 - orientation is the other of 1 and 2: for 2 it hides mark 1. If reading fails,
            // both marks may stay shown.
            SetShown(ShapL(3 - orientation), false);
        }
    });
}

void Printformer::ShowQualityMark(int quality)
{
    // Only a quality between the high and draft settings is negated into a mark index.
    if (quality <= PrinterSetting::QualityDraft && quality >= PrinterSetting::QualityHigh)
        SetShown(DPIFram(-quality), true);
}

void Printformer::DPIBox_Click(int index)
{
    // All marks go first, so a refused or unreported quality leaves none shown, and Print then
    // sets no quality.
    for (auto* mark : dpiFram_) SetShown(mark, false);
    Try([&] { Printer().SetPrintQuality(-index); });
    Try([&] { ShowQualityMark(Printer().PrintQuality()); });
}

void Printformer::DPIColorIt_Click(int index)
{
    Try([&] { Printer().SetColorMode(index); });
    Try([&] {
        const int mode = Printer().ColorMode();
        // Unlike quality, a mode outside the two leaves the marks as they were.
        if (mode == PrinterSetting::Monochrome || mode == PrinterSetting::Colour) {
            SetShown(DPIcolorFram(3 - mode), false);
            SetShown(DPIcolorFram(mode), true);
        }
    });
}

void Printformer::Check1_Click()
{
    // Cleared asks for 0, which printers refuse: the printer keeps its mode.
    const int mode = check1_->isChecked() ? PrinterSetting::Simplex : 0;
    Try([&] { Printer().SetDuplex(mode); });
}

void Printformer::PxSize_Change()
{
    // Runs on each edit: "80%" gives 0.8 and text with no number gives 0; a number too large to
    // hold keeps the previous scale. Small scales are raised only when focus leaves.
    if (const auto scale = PrintformerChoices::ScaleOfText(pxSize_->currentText()))
        *handOver_.PrintScale = *scale;
}

void Printformer::PxSize_LostFocus()
{
    // "5%" (0.05), 0 or a negative scale becomes "20%" and 0.2; the blocker keeps the edit from
    // running PxSize_Change again.
    if (*handOver_.PrintScale < PrintformerChoices::SmallestScale) {
        {
            const QSignalBlocker blocker(pxSize_);
            pxSize_->setEditText(QStringLiteral("20%"));
        }
        *handOver_.PrintScale = PrintformerChoices::SmallestScale;
    }
}

void Printformer::VScroll1_Change()
{
    copying_->setText(QString::number(vScroll1_->value()));
}

void Printformer::Problem() const
{
    prompt_.Message(PrinterProblem);
}

void Printformer::Command1_Click()
{
    // The four steps fail separately: each failure shows the message, the rest still run, and the
    // dialog is accepted anyway. "9e9" fits three characters but overflows, so copies keep their
    // earlier value.
    try {
        *handOver_.PrintCopies = PrintformerChoices::CopiesOfText(copying_->text());
    } catch (const std::exception&) {
        Problem();
    }
    try {
        const int position = combo2_->currentIndex();
        if (position < 0 || position >= paperCount_)
            throw RuntimeError(RuntimeErrorNumber::InvalidPropertyValue);
        Printer().SetPaperSize(paperCodes_[static_cast<size_t>(position)]);
    } catch (const std::exception&) {
        Problem();
    }
    try {
        if (Shown(ShapL(1)))
            Printer().SetOrientation(PrinterSetting::Portrait);
        else if (Shown(ShapL(2)))
            Printer().SetOrientation(PrinterSetting::Landscape);
    } catch (const std::exception&) {
        Problem();
    }
    try {
        // The first shown mark, from draft to best, sets quality -i; with none shown the printer
        // keeps its quality.
        for (int i = 1; i <= 4; ++i) {
            if (Shown(DPIFram(i))) {
                Printer().SetPrintQuality(-i);
                break;
            }
        }
    } catch (const std::exception&) {
        Problem();
    }
    QDialog::done(QDialog::Accepted);
}

void Printformer::Command2_Click()
{
    *handOver_.PrintCopies = 0;
    // The dialog stays loaded, so the next showing keeps these choices.
    QDialog::done(QDialog::Rejected);
}

void Printformer::closeEvent(QCloseEvent* event)
{
    *handOver_.PrintCopies = 0;
    // Unlike Cancel, closing the window unloads, so the next showing reads the printer afresh.
    Unload();
    event->accept();
}

// Escape (EscapeCancels) is Cancel.
void Printformer::reject() { Command2_Click(); }

bool Printformer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == combo1_ && event->type() == QEvent::KeyPress) {
        // The printer changes only by a choice from the list, never by typing.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (TypesCharacter(*key))
            prompt_.TellRefused();
        // Tab and Shift+Tab leave the list: a keyboard user must get past it.
        if (!key->text().isEmpty() && !MovesFocusOn(*key))
            return true;
    }
    if ((watched == pxSize_ || watched == pxSize_->lineEdit()) && event->type() == QEvent::FocusOut)
        PxSize_LostFocus();
    return QDialog::eventFilter(watched, event);
}
