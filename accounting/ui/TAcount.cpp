// The journal window as designed: every control at its designed place, in twips converted
// to the screen's pixels.
#include "accounting/ui/TAcount.h"
#include "accounting/ui/RowBoxLimits.h"
#include "controls/ArialFont.h"
#include "controls/ButtonUd.h"
#include "controls/CalanderForm.h"
#include "controls/FigureBox.h"
#include "controls/QelVerticalScroll.h"
#include "controls/CodePageBox.h"
#include "controls/RefusedInput.h"
#include "controls/SuperButton.h"
#include "platform/WheelRule.h"
#include "accounting/ui/WindowStrings.h"
#include "accounting/ui/HelpPopup.h"
#include "accounting/ui/JournalLayout.h"
#include "accounting/ui/JournalWidgets.h"
#include "accounting/ui/ToolImages.h"
#include "accounting/model/StringTable.h"
#include <QCursor>
#include <QPalette>

namespace {
// Sets only the background: the text colour is read back from the widget's own palette and passed
// through unchanged, so a widget keeps whatever text colour it already had.
void SetBack(QWidget* w, const QColor& colour)
{
    SetWidgetColours(w, w->palette().color(QPalette::WindowText), colour);
}

// Gives SetWidgetColours only a text colour and no background.
void SetTextColour(QWidget* w, const QColor& colour)
{
    SetWidgetColours(w, colour);
}

// The pixel size every tool picture is requested at; the labels draw it scaled to their placed
// size through setScaledContents.
constexpr int PictureSize = 32;
}  // namespace

// The four Create steps run in this order, each placing its controls in twips of the designed
// window. The window stays disabled until CompleteStartup.
TAcount::TAcount(JournalServices services) : QWidget(nullptr), s_(std::move(services))
{
    // Falls back to the real cursor position when the services bring no pointer source; it must
    // come before the help popup is made, because the popup is handed this function.
    if (!s_.pointerPosition) s_.pointerPosition = [] { return QCursor::pos(); };
    hc_ = std::make_unique<HelpPopup>(s_.screen, s_.pointerPosition);
    setFont(ArialFont(9));
    SetBack(this, JournalColours::Face);
    SetTextColour(this, QColor(128, 128, 128));
    setMouseTracking(true);

    CreateToolBar();
    CreatePage();
    CreatePanel();
    CreateBottom();
    // Lifts the project panel above every sibling, including accBackGround_, which was made after
    // it and would otherwise stack on top, so the panel covers what it overlaps whenever it is
    // shown.
    newEMain_->raise();
    setMinimumSize(Px(JournalLayout::MinimumWidth), Px(JournalLayout::MinimumHeight));
    resize(Px(JournalLayout::DesignWidth), Px(JournalLayout::DesignHeight));
    // Enabled once the start-up has completed.
    setEnabled(false);
}

TAcount::~TAcount() = default;

// Every geometry value in the window is converted through the screen service here, so all designed
// positions scale together.
int TAcount::Px(double twips) const { return s_.screen.ToPixels(twips); }

// Each of the four values is converted on its own, so the width is Px(width) and not the
// difference of two converted edges.
QRect TAcount::PxRect(int left, int top, int width, int height) const
{
    return {Px(left), Px(top), Px(width), Px(height)};
}

void TAcount::Place(QWidget* w, int left, int top, int width, int height) const
{
    w->setGeometry(PxRect(left, top, width, height));
}

void TAcount::Move(QWidget* w, int left, int top) const { w->move(Px(left), Px(top)); }

// The button is given the addresses of the project's font name and charset rather than their
// current values. Every button made here gets border 3 and the caller's colours and font size.
SuperButton* TAcount::MakeButton(QWidget* parent, int left, int top, int width, int height, uint32_t backColour,
                                 uint32_t renderColour, double fontSize)
{
    auto* b = new SuperButton(parent, ProgramFont{&s_.project.UserFontName, &s_.project.UserFontCharset});
    Place(b, left, top, width, height);
    b->SetBackColor(backColour);
    b->SetRenderColor(renderColour);
    b->SetBorder(3);
    b->SetFontSize(fontSize);
    return b;
}

// Image buttons are always square. A tooltip is set only when the text is non-empty, so the copy
// and paste tools, whose tips are empty, get theirs later in SetCaptions from WindowString 119 and
// 120.
ImageButton* TAcount::MakeImage(QWidget* parent, int left, int top, int size, const QPixmap& picture, const QString& tip)
{
    auto* image = new ImageButton(parent, picture);
    Place(image, left, top, size, size);
    if (!tip.isEmpty()) image->setToolTip(tip);
    return image;
}

// The bar is 24000 twips wide, far wider than the design width, so it spans the window at any
// size. The window filters its events, as it does for the search boxes and help images.
void TAcount::CreateToolBar()
{
    buttonBar_ = new PaintedStrip(this, JournalColours::Face);
    Place(buttonBar_, 0, 0, 24000, 570);
    buttonBar_->installEventFilter(this);

    // index is the slot in greyButton_ and calcButton_, each of which holds 8 entries: slots 1 to
    // 7 are filled, and slot 0 stays null.
    struct Tool { int index; int left; int top; ToolPicture picture; const char* tip; };
    const Tool tools[] = {
        {7, 120, 60, ToolPicture::NewProject, "New Project.."},
        {5, 600, 60, ToolPicture::Open, "Open Project.."},
        {6, 1140, 60, ToolPicture::Save, "Save Project..."},
        {1, 2400, 30, ToolPicture::Print, "Print selected entry as a invoice..."},
        {2, 3060, 30, ToolPicture::Copy, ""},
        {3, 3600, 45, ToolPicture::Paste, ""},
        {4, 4260, 30, ToolPicture::Delete, "Delete selected entry..."},
    };
    // Each tool has a grey label and a coloured image at the same place; the grey one is made
    // first, so the coloured image stacks above it.
    for (const Tool& t : tools) {
        auto* grey = new QLabel(buttonBar_);
        grey->setPixmap(ToolImages::Picture(t.picture, PictureSize, true));
        grey->setScaledContents(true);
        Place(grey, t.left, t.top, 480, 480);
        // Only the Print tool's grey picture (index 1) is left enabled; the other grey pictures
        // are disabled.
        grey->setEnabled(t.index == 1);
        greyButton_[static_cast<size_t>(t.index)] = grey;
        calcButton_[static_cast<size_t>(t.index)] =
            MakeImage(buttonBar_, t.left, t.top, 480, ToolImages::Picture(t.picture, PictureSize), QString::fromUtf8(t.tip));
    }

    // The label is sized to its caption and then moved, so only its left edge is designed; the
    // right alignment keeps the text against the box that follows.
    auto makeLabel = [this](const QString& caption, int left) {
        auto* label = new QLabel(caption, buttonBar_);
        label->setFont(ArialFont(11.25, false, true));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->adjustSize();
        Move(label, left, 180);
        return label;
    };
    // The ID search takes a FigureBox and the notes search a plain line edit. Both are limited to
    // 14 characters and report refused input through the prompt.
    auto makeSearchBox = [this](int left, int width, bool figure) {
        auto* box = figure ? new FigureBox(buttonBar_) : new QLineEdit(buttonBar_);
        box->setFrame(false);
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(14);
        TellRefusedInput(*box, s_.prompt);
        box->setFont(ArialFont(11.25, true));
        SetTextColour(box, Qt::black);
        Place(box, left, 135, width, 300);
        box->setMouseTracking(true);
        box->installEventFilter(this);
        return box;
    };
    // Slot 1 of text1_ and searchNotes_ is the entry-number search, and slot 0 is the notes
    // search, even though the ID box comes first on the bar.
    label2_ = makeLabel(QStringLiteral("ID# :"), 5100);
    text1_[1] = makeSearchBox(5640, 1710, true);
    searchNotes_[1] = MakeButton(buttonBar_, 7395, 75, 960, 420, 0xE0E0E0, 0x01B207, 9.75);
    searchNotes_[1]->setToolTip(QStringLiteral("Start entry number search..."));
    label1_ = makeLabel(QStringLiteral("Notes :"), 8460);
    text1_[0] = makeSearchBox(9225, 2385, false);
    searchNotes_[0] = MakeButton(buttonBar_, 11640, 60, 960, 420, 0xE0E0E0, 0x01ADBB, 9.75);
    searchNotes_[0]->setToolTip(QStringLiteral("Search entry notes..."));

    // Slot 1 holds the help-on picture with no tooltip, and slot 0 holds the help-off picture with
    // the help-mode tip. The loop below passes each slot's own index to Help_Button_Click.
    helpButton_[1] = MakeImage(buttonBar_, 12300, 60, 480, ToolImages::Picture(ToolPicture::HelpOn, PictureSize), {});
    helpButton_[0] = MakeImage(buttonBar_, 12720, 60, 480, ToolImages::Picture(ToolPicture::HelpOff, PictureSize),
                               QStringLiteral("Help mode..."));
    for (int k = 0; k < 2; ++k) {
        helpButton_[static_cast<size_t>(k)]->installEventFilter(this);
        connect(helpButton_[static_cast<size_t>(k)], &ImageButton::Clicked, this, [this, k] { Help_Button_Click(k); });
    }

    // The frame is made hidden and placed once; the field toolFrameAt_ records which tool image it
    // was last put over.
    buttonBorderOver_ = new ButtonUd(buttonBar_);
    Place(buttonBorderOver_, 10080, 30, 480, 480);
    buttonBorderOver_->hide();
}

// Every control of a row belongs to the page surface and starts hidden. dateLabel sits at the same
// corner as datetext_ (3510, 135) but is smaller: 1575 × 360 twips against 2025 × 450.
TAcount::Row TAcount::CreateRow()
{
    Row row;
    // Entry numbers, folios and amounts are figures: a box too narrow for one shows it cut
    // with a mark, not as another figure; the note is words. The entry ID and the note are
    // stored as the project's texts, so they take only what its code page holds.
    auto lineBox = [this](int maxLength, bool figure = true, bool storedText = false) {
        auto* box = figure ? new FigureBox(xFrame1_) : new QLineEdit(xFrame1_);
        box->setFont(ArialFont(11.25));
        box->setMaxLength(maxLength);
        if (storedText)
            KeepToCodePage(*box, s_.prompt, LoadResString(CodePageLacksLetter));
        else
            TellRefusedInput(*box, s_.prompt);
        SetTextColour(box, Qt::black);
        box->hide();
        return box;
    };
    // Of the row's line boxes, the entry ID is a figure and stored text, the folio and amount are
    // figures only, and the note is stored text that is not a figure.
    row.journalId = lineBox(RowBoxLimit::EntryId, true, true);
    Place(row.journalId, 855, 90, 1650, 312);
    SetBack(row.journalId, Qt::white);

    row.dateLabel = new QLabel(xFrame1_);
    row.dateLabel->setFont(ArialFont(11.25));
    row.dateLabel->setAlignment(Qt::AlignCenter);
    row.dateLabel->setFrameShape(QFrame::Box);
    SetBack(row.dateLabel, Qt::white);
    SetTextColour(row.dateLabel, Qt::black);
    Place(row.dateLabel, 3510, 135, 1575, 360);
    row.dateLabel->hide();

    row.reconcile = new QLabel(xFrame1_);
    row.reconcile->setScaledContents(true);
    // Its left edge and width come from metrics_, so the mark is placed by whatever metrics_ holds
    // at the moment the row is made.
    Place(row.reconcile, metrics_.markLeft, 120, metrics_.markWidth, 330);
    row.reconcile->setMouseTracking(true);
    row.reconcile->installEventFilter(this);
    row.reconcile->hide();

    row.lrec = new QLabel(xFrame1_);
    row.lrec->setFont(ArialFont(9.75));
    SetTextColour(row.lrec, Qt::black);
    // Only moved and never sized, so the label keeps its default size until something else sets
    // it.
    Move(row.lrec, 6090, 165);
    row.lrec->hide();

    row.folio = lineBox(RowBoxLimit::Folio);
    Place(row.folio, 875, 585, 1215, 375);

    // All rows share the one accountNames_ model. NoInsert keeps typed text from being added to
    // the list, so typing only looks up an account.
    row.accountName = new QComboBox(xFrame1_);
    row.accountName->setEditable(true);
    row.accountName->setInsertPolicy(QComboBox::NoInsert);
    row.accountName->setModel(&accountNames_);
    row.accountName->setFont(ArialFont(11.25));
    row.accountName->setToolTip(QStringLiteral("Select or type part of the account here..."));
    row.accountName->setMaxVisibleItems(20);
    Place(row.accountName, 2115, 600, 7185, 375);
    row.accountName->hide();

    row.amount = lineBox(RowBoxLimit::Amount);
    Place(row.amount, 9585, 585, 1515, 375);

    row.note = lineBox(RowBoxLimit::Note, false, true);
    Place(row.note, 1395, 1440, 10245, 375);
    SetBack(row.note, QColor(255, 255, 192));
    return row;
}

// Only row 0 is made here. The page, its date editor, the compound and notes images and the
// journal scroll bar all belong to this step.
void TAcount::CreatePage()
{
    xFrame1_ = new JournalPageSurface(this, s_.screen);
    Place(xFrame1_, JournalLayout::PageLeft, JournalLayout::PageTop, 13065, 3165);
    xFrame1_->setFont(ArialFont(9.75));
    xFrame1_->installEventFilter(this);

    // The three reconcile-mark pictures are held in the order open, reconciled, excluded.
    recImage_ = {ToolImages::Picture(ToolPicture::MarkOpen, PictureSize),
                 ToolImages::Picture(ToolPicture::MarkReconciled, PictureSize),
                 ToolImages::Picture(ToolPicture::MarkExcluded, PictureSize)};
    rows_.push_back(CreateRow());
    CaptionLabel(0);

    // The date editor is given pointers to the project's date style and font fields rather than
    // copies of them.
    datetext_ = new CalanderForm(xFrame1_, DateFormatting{&s_.project.DateStyleIndex, s_.locale},
                                 ProgramFont{&s_.project.UserFontName, &s_.project.UserFontCharset}, s_.screen);
    datetext_->SetFontName(QStringLiteral("Arial"));
    datetext_->SetFontSize(11.25f);
    datetext_->SetBackColor(0xFFFFFF);
    datetext_->SetDateToolTipText(QStringLiteral("Date the Journal Entry... "));
    TellRefusedInput(*datetext_->DateX(), s_.prompt);
    Place(datetext_, 3510, 135, 2025, 450);
    datetext_->hide();
    // A grey, disabled shadow picture; calcShadow_ below is made the same way, and both start
    // hidden.
    compShadow_ = new QLabel(xFrame1_);
    compShadow_->setPixmap(ToolImages::Picture(ToolPicture::CompoundDebit, PictureSize, true));
    compShadow_->setScaledContents(true);
    Place(compShadow_, 225, 1125, 630, 630);
    compShadow_->setEnabled(false);
    compShadow_->hide();
    calcShadow_ = new QLabel(xFrame1_);
    calcShadow_->setPixmap(ToolImages::Picture(ToolPicture::SumCompound, PictureSize, true));
    calcShadow_->setScaledContents(true);
    Place(calcShadow_, 300, 2040, 480, 480);
    calcShadow_->setEnabled(false);
    calcShadow_->hide();

    const QString compoundTip = QStringLiteral("Compound Entry...");
    // compoundEntry_ uses slots 1 (debit) and 2 (credit); slot 0 stays null.
    compoundEntry_[1] = MakeImage(xFrame1_, 11580, 600, 630, ToolImages::Picture(ToolPicture::CompoundDebit, PictureSize), compoundTip);
    compoundEntry_[2] = MakeImage(xFrame1_, 11460, 960, 630, ToolImages::Picture(ToolPicture::CompoundCredit, PictureSize), compoundTip);
    compoundEntry_[1]->hide();
    compoundEntry_[2]->hide();
    calcCompound_ = MakeImage(xFrame1_, 11880, 1740, 480, ToolImages::Picture(ToolPicture::SumCompound, PictureSize),
                              QStringLiteral("Sum compound entry..."));
    const QString notesTip = QStringLiteral("Add extended notes to entry...");
    // Slot 0 is the coloured notes image and slot 1 the grey one, placed 180 twips to the right.
    // Both share one tip and start hidden.
    extraNotes_[0] = MakeImage(xFrame1_, 9720, 1920, 480, ToolImages::Picture(ToolPicture::ExtraNotes, PictureSize), notesTip);
    extraNotes_[1] = MakeImage(xFrame1_, 9900, 1920, 480, ToolImages::Picture(ToolPicture::ExtraNotes, PictureSize, true), notesTip);
    extraNotes_[0]->hide();
    extraNotes_[1]->hide();

    // The scroll bar belongs to the window, not to the page. It starts with a maximum of 0 and a
    // large change of 1, so it cannot move until a journal sets its range.
    scrollAcc_ = new QelVerticalScroll(this);
    Place(scrollAcc_, 12900, 660, 450, 7035);
    scrollAcc_->SetBackColor(0xCCCC99);
    scrollAcc_->SetValueMax(0);
    scrollAcc_->SetValueLargeChange(1);
    connect(scrollAcc_, &QelVerticalScroll::Change, this, &TAcount::ScrollAcc_Change);
    // The rows are the journal's: the wheel over any of them moves the journal, never a box.
    WheelRule::MarkScrolledPage(*xFrame1_, *scrollAcc_);
    // Only the key code is passed on; the second value of the KeyDown signal is ignored.
    connect(scrollAcc_, &QelVerticalScroll::KeyDown, this,
            [this](int16_t& keyCode, int16_t&) { ScrollAcc_KeyDown(keyCode); });
}

void TAcount::CreatePanel()
{
    allButtons_ = new PaintedStrip(this, JournalColours::Face);
    Place(allButtons_, 13380, 780, 3735, 9075);
    allButtons_->installEventFilter(this);
    struct PanelButton { int top; int height; uint32_t render; };
    // The eight buttons follow the Panel enum from top to bottom, each 555 twips high except
    // EditAccounts, which is 735.
    const PanelButton buttons[] = {
        {0, 555, 0x01ADBB},    {600, 555, 0x01B207},  {1200, 555, 0x01B207}, {1860, 555, 0xCCCC99},
        {2460, 555, 0xCCCC99}, {3060, 555, 0xCCCC99}, {3720, 555, 0x0080FF}, {4380, 735, 0x051685},
    };
    for (const PanelButton& b : buttons)
        panelButtons_.push_back(MakeButton(allButtons_, 0, b.top, 2580, b.height, 0xE0E0E0, b.render, 9.75));
    // The two divider lines at 1800 and 3660 fall in gaps between buttons. For example,
    // RunningBselect ends at 1200 + 555 = 1755 and Trial_Button starts at 1860; Balance_Button
    // ends at 3060 + 555 = 3615 and RA1 starts at 3720.
    static_cast<PaintedStrip*>(allButtons_)
        ->SetLines({{QPoint(Px(180), Px(1800)), QPoint(Px(2340), Px(1800)), JournalColours::ButtonShadow},
                    {QPoint(Px(180), Px(3660)), QPoint(Px(2340), Px(3660)), JournalColours::ButtonShadow}});

    // The grey calculator lies under calcButtons0_ at the same place and size, disabled and
    // hidden.
    calcGr0_ = new QLabel(allButtons_);
    calcGr0_->setPixmap(ToolImages::Picture(ToolPicture::Calculator, PictureSize, true));
    calcGr0_->setScaledContents(true);
    Place(calcGr0_, 2700, 1695, 675, 675);
    calcGr0_->setEnabled(false);
    calcGr0_->hide();
    calcButtons0_ = MakeImage(allButtons_, 2700, 1695, 675, ToolImages::Picture(ToolPicture::Calculator, PictureSize), {});

    // k is 0 for page up and 1 for page down. The grey image is made first, so the coloured one
    // covers it; hovering over the coloured image calls PageImageHover, and a click on either
    // calls PageImageClick with the same k.
    const ToolPicture pages[] = {ToolPicture::PageUp, ToolPicture::PageDown};
    const char* tips[] = {"Page Up...", "Page Down..."};
    const int tops[] = {495, 1080};
    for (int k = 0; k < 2; ++k) {
        const auto uk = static_cast<size_t>(k);
        pnPagGrey_[uk] = MakeImage(allButtons_, 2805, tops[k], 480, ToolImages::Picture(pages[k], PictureSize, true),
                                   QString::fromUtf8(tips[k]));
        pnPage_[uk] = MakeImage(allButtons_, 2805, tops[k], 480, ToolImages::Picture(pages[k], PictureSize), {});
        connect(pnPagGrey_[uk], &ImageButton::Clicked, this, [this, k] { PageImageClick(k); });
        connect(pnPage_[uk], &ImageButton::Hovered, this, [this, k] { PageImageHover(k); });
        // A click that lands on the resting look before the hover uncovered the other.
        connect(pnPage_[uk], &ImageButton::Clicked, this, [this, k] { PageImageClick(k); });
    }
}

void TAcount::CreateBottom()
{
    command1_ = MakeButton(this, 4140, 3480, 3450, 480, 0xE0E0E0, 0x01B207, 9);
    command1_->setToolTip(QStringLiteral("Record last entries and start new entry..."));
    userOps_ = MakeButton(this, 315, 3585, 2325, 480, 0xC0E0FF, 0xAAAAAA, 9);
    bottomHelp_ = new PaintedStrip(this, JournalColours::Face);
    Place(bottomHelp_, 180, 6660, 13005, 510);
    // The strip covers the foot of the page; the two buttons stand on it.
    bottomHelp_->stackUnder(command1_);

    newEMain_ = new QWidget(this);
    Place(newEMain_, 120, 540, 4545, 2925);
    SetBack(newEMain_, JournalColours::WindowBackground);
    newEMain_->hide();
    // The four project buttons follow the ProjectButton order. Their tops step by 720 twips while
    // each is 750 high, so every button overlaps the next by 30. The first two take a black
    // background and the last two a light blue one.
    const int tops[] = {0, 720, 1440, 2160};
    for (size_t k = 0; k < 4; ++k)
        projectButtons_[k] = MakeButton(newEMain_, 0, tops[k], 4560, 750, k < 2 ? 0x000000 : 0xC0E0FF, 0xAAAAAA, 9.75);

    accBackGround_ = new QLabel(this);
    Place(accBackGround_, 16800, 960, 645, 735);
    accBackGround_->hide();
}

// Captions and tips come from numbered window strings. The panel loop is bounded by
// panelButtons_.size(), which matches the eight entries of panel. The reconcile tip is set only
// when a row 1 exists, and both search buttons share string 211.
void TAcount::SetCaptions()
{
    userOps_->SetCaption(WindowString(141));
    const int project[] = {351, 111, 112, 113};
    for (size_t k = 0; k < 4; ++k) projectButtons_[k]->SetCaption(WindowString(project[k]));
    calcButton_[2]->setToolTip(WindowString(119));
    calcButton_[3]->setToolTip(WindowString(120));
    calcButtons0_->setToolTip(WindowString(126));
    const int panel[] = {129, 130, 131, 133, 134, 136, 333, 139};
    for (size_t k = 0; k < panelButtons_.size(); ++k) panelButtons_[k]->SetCaption(WindowString(panel[k]));
    if (rows_.size() > 1) rows_[1].reconcile->setToolTip(WindowString(147));
    command1_->SetCaption(WindowString(153));
    searchNotes_[0]->SetCaption(WindowString(211));
    searchNotes_[1]->SetCaption(WindowString(211));
}

// The side is not range-checked, and slot 0 is null, so callers pass 1 or 2.
QWidget* TAcount::CompoundEntry(int side) const { return compoundEntry_[static_cast<size_t>(side)]; }
// calcButton_ slots 1 to 7 hold images; slot 0 is null.
QWidget* TAcount::CalcButton(int i) const { return calcButton_[static_cast<size_t>(i)]; }
QWidget* TAcount::CalcButtons() const { return calcButtons0_; }
QWidget* TAcount::CalcGr() const { return calcGr0_; }
QWidget* TAcount::CalcCompound() const { return calcCompound_; }
QWidget* TAcount::AccBackGround() const { return accBackGround_; }
CalanderForm* TAcount::Datetext() const { return datetext_; }
