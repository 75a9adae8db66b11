// The general journal window's set-up, layout and drawing. Designed places are screen pixels
// (twips of the design at 15 to the pixel).
#include "accounting/ledgers/windows/GeneralJournal.h"
#include "controls/HoldingSize.h"

#include "accounting/ledgers/windows/LedgerBoxes.h"
#include "accounting/ledgers/windows/ReportSurface.h"
#include "accounting/ledgers/windows/ReportToolBar.h"
#include "accounting/ledgers/windows/RunningBalancePictures.h"
#include "controls/ArialFont.h"
#include "controls/ButtonUd.h"
#include "controls/CalanderForm.h"
#include "controls/FigureBox.h"
#include "controls/QelVerticalScroll.h"
#include "platform/DateStyles.h"
#include "platform/PendingEvents.h"
#include "platform/WheelRule.h"
#include <algorithm>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int ListingTop = 54;     // the listing lies below this, left of the scroll bar
// The scroll bar's top; LayOut leaves ScrollTop + 30 pixels of the window outside the bar's
// height.
constexpr int ScrollTop = 60;
constexpr int ScrollWidth = 30;
constexpr int ToolSize = 32;
const QColor ScrollYellow(0xFF, 0xFF, 0xC0);

QString WindowCaption(ListingKind kind)
{
    return kind == ListingKind::Unreconciled ? QStringLiteral("Unreconciled Entries") : QStringLiteral("General Journal...");
}

// Packs red into the low byte, green into the next byte and blue into bits 16 to 23: ScrollYellow
// (FF, FF, C0) gives 0xC0FFFF.
uint32_t PlatformColour(const QColor& c)
{
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}
}  // namespace

// The kept image starts at 944 by 419, the window's designed size set below; LayOut resizes it
// with the window afterwards.
GeneralJournal::GeneralJournal(GeneralJournalServices services, ListingKind kind, ListingSearch search, QWidget* owner)
    : QWidget(owner, Qt::Window), s_(std::move(services)), kind_(kind), search_(std::move(search)),
      image_(QSize(944, 419), 1.0), background_(s_.ledger.journal.ToolBarPicture().toImage())
{
    setAttribute(Qt::WA_DeleteOnClose);
    // paintEvent covers the whole window with the listing image, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves reach mouseMoveEvent without a button held, which the row highlight under the pointer
    // needs.
    setMouseTracking(true);
    Audit = kind == ListingKind::Unreconciled;
    const QString userFont = TextOf(s_.ledger.project.UserFontName);
    setFont(userFont.isEmpty() ? ArialFont(9.75, true) : ScaledFont(userFont, 10, true));
    setWindowTitle(WindowCaption(kind));
    // The controls must exist before the account list, the dates and the handlers reach them, so
    // this order is needed.
    CreateToolBar();
    FillAccountList();
    SetDefaultDates();
    ConnectHandlers();
    resize(944, 419);
    HoldingSize::KeepControlsInside(*this);
    // SetBackColour also redraws the listing in the new colour.
    if (kind == ListingKind::Unreconciled)
        SetBackColour(QColor(0xE0, 0xE0, 0xFF));
    // No events may run while the window is still being built, so its first selection, a
    // long job like any other, runs from the event loop once the window is up.
    const PendingEvents::Hold hold;
    tReportAcc_Click();
}

GeneralJournal::~GeneralJournal() = default;

void GeneralJournal::SetBackColour(const QColor& colour)
{
    // Kept for every later drawing of the listing and given to the scroll bar in its packed form,
    // then the listing is drawn at once.
    backColour_ = colour;
    jJournal_->SetBackColor(PlatformColour(colour));
    JJournal_Change();
}

void GeneralJournal::CreateToolBar()
{
    const QString userFont = TextOf(s_.ledger.project.UserFontName);
    const ScreenMetrics& screen = s_.ledger.screen;
    // One border is shared by both tool images for their pointer-over look. It ignores the mouse
    // so clicks reach the image below, and PointerMoved hides it again.
    buttonBorderOver_ = new ButtonUd(this);
    buttonBorderOver_->setGeometry(6, 3, ToolSize, ToolSize);
    buttonBorderOver_->setAttribute(Qt::WA_TransparentForMouseEvents);
    buttonBorderOver_->hide();

    // Index 1 is export at x 6 and index 0 is print at x 45; ConnectHandlers ties them to
    // SaveJournal and PrintJournal by these same indexes.
    calcButton_[1] = new ToolImage(this, RunningBalancePictures::Export(ToolSize, false),
                                   RunningBalancePictures::Export(ToolSize, true), buttonBorderOver_, screen);
    calcButton_[1]->setGeometry(6, 2, ToolSize, ToolSize);
    calcButton_[1]->setToolTip(QStringLiteral("Export..."));
    calcButton_[0] = new ToolImage(this, ReportPictures::Print(ToolSize, false), ReportPictures::Print(ToolSize, true),
                                   buttonBorderOver_, screen);
    calcButton_[0]->setGeometry(45, 2, ToolSize, ToolSize);
    calcButton_[0]->setToolTip(QStringLiteral("Print"));

    // Scales the date boxes' width to the screen: at 15 twips per pixel a box is 135 pixels wide,
    // and at 12 it is 108.
    const double widthScale = screen.TwipsPerPixel() / 15.0;
    const std::array<QString, 2> tips{QStringLiteral("Select Start Date..."), QStringLiteral("Select End Date...")};
    for (int k = 0; k < 2; ++k) {
        auto* box = new CalanderForm(this, DateFormatting{&s_.ledger.project.DateStyleIndex, s_.ledger.locale},
                                     ProgramFont{&s_.ledger.project.UserFontName, &s_.ledger.project.UserFontCharset},
                                     screen);
        box->SetDateToolTipText(tips[static_cast<size_t>(k)]);
        box->SetFontSize(11.25f);
        box->SetBackColor(0xFFFFFF);
        if (!userFont.isEmpty())
            box->SetFontName(userFont);
        box->SetFontCharset(s_.ledger.project.UserFontCharset);
        box->resize(static_cast<int>(135 * widthScale), box->ClosedSize().height());
        // A box taller than the band, as on a screen of more dots per inch, starts at its top.
        box->move(86, std::max(0, (ToolBand - box->height()) / 2));
        dateSearch_[static_cast<size_t>(k)] = box;
    }

    toLable_ = new QLabel(QStringLiteral("To"), this);
    toLable_->setFont(userFont.isEmpty() ? ArialFont(11.25, true) : ScaledFont(userFont, 11, true));
    toLable_->setStyleSheet(QStringLiteral("color: #404040; background: transparent;"));
    toLable_->adjustSize();

    tReportAcc_ = new QComboBox(this);
    // Editable for typing an account, but typed text is never added as an item and no completer
    // runs; the window's event filter handles the typing instead.
    tReportAcc_->setEditable(true);
    tReportAcc_->setInsertPolicy(QComboBox::NoInsert);
    tReportAcc_->setCompleter(nullptr);
    tReportAcc_->setFont(userFont.isEmpty() ? ArialFont(11.25, true) : ScaledFont(userFont, 11, true));
    tReportAcc_->setToolTip(QStringLiteral("Select Account..."));
    tReportAcc_->resize(375, 26);

    folioChoiceTx_ = new FigureBox(this);
    folioChoiceTx_->setMaxLength(FolioChoiceMaxLength);
    folioChoiceTx_->setAlignment(Qt::AlignCenter);
    folioChoiceTx_->setFont(userFont.isEmpty() ? ArialFont(11.25) : ScaledFont(userFont, 11));
    folioChoiceTx_->setToolTip(QStringLiteral("Enter Folio Number..."));
    folioChoiceTx_->resize(73, 25);

    for (int k = 0; k < 2; ++k) {
        // Both start at x 0; LayOut places them after the folio box.
        auto* page = new PageImage(this, k, ToolSize);
        page->resize(ToolSize, ToolSize);
        page->move(0, 2);
        page->setToolTip(k == 0 ? QStringLiteral("Page Up...") : QStringLiteral("Page Down..."));
        pnPage_[static_cast<size_t>(k)] = page;
    }
    pnPage_[0]->SetPartner(pnPage_[1]);
    pnPage_[1]->SetPartner(pnPage_[0]);

    // Centred in the tool band, then chained left to right 8 pixels apart.
    for (QWidget* w : {static_cast<QWidget*>(tReportAcc_), static_cast<QWidget*>(folioChoiceTx_),
                       static_cast<QWidget*>(toLable_)})
        w->move(w->x(), (ToolBand - w->height()) / 2);
    // Puts w 8 pixels right of previous: a start date box at x 86 that is 135 wide puts the "To"
    // label at 229.
    auto after = [](QWidget* w, const QWidget* previous) {
        w->move(previous->x() + previous->width() + 8, w->y());
    };
    // The chain runs start date, To, end date, account, folio. Each step reads the position set by
    // the one before, so the order matters.
    after(toLable_, dateSearch_[0]);
    after(dateSearch_[1], toLable_);
    after(tReportAcc_, dateSearch_[1]);
    after(folioChoiceTx_, tReportAcc_);

    // Placed at x 694 for now; each drawing moves it to ListingScrollLeft of the window width.
    jJournal_ = new QelVerticalScroll(this);
    jJournal_->setGeometry(694, ScrollTop, ScrollWidth, 300);
    jJournal_->SetBackColor(PlatformColour(ScrollYellow));
    // There are no rows to scroll until a selection lists some.
    jJournal_->SetValueMax(0);
    jJournal_->SetValueLargeChange(1);
    WheelRule::MarkScrolledSheet(*this, *jJournal_);
}

void GeneralJournal::FillAccountList()
{
    tReportAcc_->clear();
    tReportAcc_->addItem(QStringLiteral("ALL"));
    // In the journal window's own (sorted) order; the box does not sort.
    tReportAcc_->addItems(s_.ledger.journal.AccountList());
    tReportAcc_->setCurrentIndex(0);
}

void GeneralJournal::SetDefaultDates()
{
    const auto range = JournalDateRange(s_.ledger.project);
    // Both boxes stay as made when the project gives no journal date range.
    if (!range)
        return;
    dateSearch_[0]->ShowDay(range->first);
    dateSearch_[1]->ShowDay(range->second);
}

// --- Resize and drawing -----------------------------------------------------------------------

void GeneralJournal::resizeEvent(QResizeEvent*)
{
    LayOut();
}

void GeneralJournal::LayOut()
{
    // Nothing is laid out while the scroll bar is not yet made.
    if (!jJournal_)
        return;
    // Below 141 pixels the scroll bar keeps its last height. At 419 it is 419 - 90 = 329 pixels
    // tall.
    if (height() > 140)
        jJournal_->setGeometry(jJournal_->x(), ScrollTop, ScrollWidth, height() - (ScrollTop + 30));
    // The account box grows with the window from its designed 375 of 944 pixels: at 1200 wide it
    // is 1200 * 375 / 944 = 476 in integer division.
    tReportAcc_->resize(width() * 375 / 944, tReportAcc_->height());
    // The folio box and page images follow the account box's new right edge, 10 and then 5 pixels
    // apart.
    folioChoiceTx_->move(tReportAcc_->x() + tReportAcc_->width() + 10, folioChoiceTx_->y());
    pnPage_[0]->move(folioChoiceTx_->x() + folioChoiceTx_->width() + 10, pnPage_[0]->y());
    pnPage_[1]->move(pnPage_[0]->x() + pnPage_[0]->width() + 5, pnPage_[1]->y());
    // The image must match the new size before the listing is redrawn into it.
    image_.Resize(size());
    JJournal_Change();
    jJournal_->Refresh();
}

// Builds a view from the project, the listing's line index, the scroll bar's position and the
// pointer's height. It draws a page into image_ and keeps what the drawing reports in drawn_,
// where clicks and paging read the hover line and page sizes.
void GeneralJournal::JJournal_Change()
{
    if (!jJournal_)
        return;
    const Project& p = s_.ledger.project;
    JournalListingView view;
    view.project = &p;
    view.lineIndex = &listing_.LineIndex;
    view.amounts = &ListedAmounts();
    view.firstRow = jJournal_->Value();
    view.lastRow = jJournal_->ValueMax();
    view.audit = Audit;
    // The row drawn under this height is highlighted; a height equal to the window's puts it below
    // every row.
    view.mouseY = mouseY_;
    view.decimals = p.DecimalsJournals;
    view.style = NumberStyle::Of(s_.ledger.state);
    view.dashFolios = p.DashFolios != 0;
    // Captures this; the view is used only within DrawJournalListing below.
    view.dateText = [this](DateSerial day) { return DateText(day); };
    const QString userFont = TextOf(p.UserFontName);
    if (!userFont.isEmpty())
        view.fontName = userFont;
    view.fontCharset = p.UserFontCharset;
    view.backColor = backColour_;
    view.background = background_;
    drawn_ = DrawJournalListing(view, image_);
    jJournal_->move(static_cast<int>(ListingScrollLeft(width())), jJournal_->y());
    update();
}

// Recomputed only when the project's revision differs from the one recorded. A new or dropped
// listing resets listedAmountsAt_, which forces the next call to recompute even at the same
// revision.
const AmountSpan& GeneralJournal::ListedAmounts()
{
    const uint64_t revision = s_.ledger.project.Revision();
    if (listedAmountsAt_ != revision) {
        listedAmounts_ = ListedAmountSpan(s_.ledger.project, listing_.LineIndex);
        listedAmountsAt_ = revision;
    }
    return listedAmounts_;
}

void GeneralJournal::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image_.Image());
}

// --- Pointer ----------------------------------------------------------------------------------

void GeneralJournal::mouseMoveEvent(QMouseEvent* event)
{
    PointerMoved(event->position());
}

void GeneralJournal::mouseReleaseEvent(QMouseEvent* event)
{
    PointerReleased(event->position());
}

void GeneralJournal::PointerMoved(QPointF at)
{
    // Any pointer move in the window first puts both page images and the shared button border back
    // to their resting look.
    pnPage_[0]->Rest();
    pnPage_[1]->Rest();
    buttonBorderOver_->hide();
    if (IsOverListing(at)) {
        // Only moves over the rows redraw; elsewhere the height is just recorded for the next
        // drawing.
        mouseY_ = std::round(at.y());
        JJournal_Change();
    } else {
        // Below every row: the next drawing highlights none.
        mouseY_ = height();
    }
}

bool GeneralJournal::IsOverListing(QPointF at) const
{
    // Stops 20 pixels short of the scroll bar: with the bar at x 694 the rows take x below 674.
    return at.y() > ListingTop && at.x() < jJournal_->x() - 20;
}

void GeneralJournal::PointerReleased(QPointF at)
{
    const Project& p = s_.ledger.project;
    // Acts on the line the last drawing found under the pointer, not on at itself. The click's x
    // may reach the scroll bar, a strip 20 pixels wider than IsOverListing allows.
    const int32_t line = drawn_.HoverLine;
    if (at.y() <= ListingTop || at.x() >= jJournal_->x() || line < 0)
        return;
    // A line past the project's last line or past the journal's upper bound selects nothing.
    if (line > p.LastLine || line > p.JournalUpperBound())
        return;
    s_.ledger.project.NSelEntry(line);
    // p refers to the same project, so EntryFirstLine is read after NSelEntry has run.
    s_.ledger.journal.ScrollJournalTo(p.EntryFirstLine - 1);
}

// --- Small helpers ------------------------------------------------------------------------------

QString GeneralJournal::DateText(DateSerial day) const
{
    return FormatDateByStyle(day, s_.ledger.project.DateStyleIndex, s_.ledger.locale);
}

std::optional<DateSerial> GeneralJournal::DateOfBox(int k)
{
    return dateSearch_[static_cast<size_t>(k)]->ReadDay();
}
