// The running-balance window's set-up, layout and grid. Designed places are screen pixels
// (twips of the design at 15 to the pixel).
#include "accounting/ledgers/windows/Running_Balance.h"
#include "controls/HoldingSize.h"

#include "accounting/ledgers/windows/LedgerBoxes.h"
#include "accounting/ledgers/windows/ReportSurface.h"
#include "accounting/ledgers/windows/ReportToolBar.h"
#include "accounting/ledgers/windows/RunningBalancePictures.h"
#include "controls/ArialFont.h"
#include "controls/ButtonUd.h"
#include "controls/CalanderForm.h"
#include "controls/FigureBox.h"
#include "controls/ImageSurface.h"
#include "controls/PageStep.h"
#include "controls/QelVerticalScroll.h"
#include "platform/DateStyles.h"
#include "platform/WheelRule.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace {
// Side, in pixels, of each tool button and page image.
constexpr int ToolSize = 32;
// Below 800 pixels wide, a resize only redraws the grid and leaves the controls where they are.
constexpr int NarrowestLaidOut = 800;
// Divided by twips per pixel to give the minimum height: 15 twips per pixel gives 200 pixels.
constexpr int LowestTwips = 3000;
// The scroll range LayOut sets reaches two rows past the last one.
constexpr int ScrollRowsBelow = 2;
constexpr int DesignedPage = 12;  // rows a track press moves in a window tall enough
const QColor WindowColour(0xF0, 0xF0, 0xF0);
// The same colour as the grid's header band, used as the whole background when another copy of the
// program runs.
const QColor OtherInstanceColour(0xFF, 0xFF, 0xC0);  // &HC0FFFF

// Only the family changes, and only when the user named one; the given size and weight stay.
QFont UserFont(const QString& userFont, QFont font)
{
    if (!userFont.isEmpty())
        font.setFamily(userFont);
    return font;
}
}  // namespace

// The window's own surface: the kept grid image under the controls, with the journal window's
// tool-bar picture at the top left.
class Running_Balance::GridSurface : public QWidget {
public:
    // The image starts at 1 by 1 and grows on the first resize. Mouse tracking lets moves without
    // a button held reach SurfaceMouseMove.
    GridSurface(Running_Balance& window, QPixmap toolBar, QColor back, double unitsPerPixel)
        : QWidget(&window), window_(window), toolBar_(std::move(toolBar)), image_(QSize(1, 1), unitsPerPixel, back)
    {
        setMouseTracking(true);
    }
    ImageSurface& Image() { return image_; }

protected:
    // The kept grid image goes down first, then the tool-bar picture over its top-left corner.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, image_.Image());
        if (!toolBar_.isNull())
            p.drawPixmap(0, 0, toolBar_);
    }
    void mouseMoveEvent(QMouseEvent* event) override { window_.SurfaceMouseMove(event->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent*) override { window_.SurfaceMouseUp(); }
    void resizeEvent(QResizeEvent*) override
    {
        // The image is resized before the window hears of it, so the window's redraw uses the new
        // size.
        image_.Resize(size());
        window_.SurfaceResized();
    }

private:
    Running_Balance& window_;
    QPixmap toolBar_;
    ImageSurface image_;
};

Running_Balance::Running_Balance(RunningBalanceServices services, QWidget* owner)
    : QMainWindow(owner, Qt::Window), s_(std::move(services))
{
    setAttribute(Qt::WA_DeleteOnClose);
    const QColor back = s_.anotherInstanceRunning ? OtherInstanceColour : WindowColour;
    // The surface exists before any control, since every control below is made as its child.
    surface_ = new GridSurface(*this, s_.ledger.journal.ToolBarPicture(), back, 1.0);
    setCentralWidget(surface_);
    setFont(ArialFont(9));
    setWindowTitle(QStringLiteral("Running Balance Ledger"));
    // CreateToolBar comes first because FillAccountList and SetDefaultDates fill the boxes it
    // creates.
    CreateToolBar();
    CreateTools();
    FillAccountList();
    SetDefaultDates();
    ConnectHandlers();
    setMinimumHeight(LowestTwips / std::max(1, s_.ledger.screen.TwipsPerPixel()));
    // The designed size; its width of 1059 is also what LayOut scales the account box against.
    resize(1059, 320);
    HoldingSize::KeepControlsInside(*this);
}

Running_Balance::~Running_Balance()
{
    // The close that the base destructor starts moves the focus about; none of this window's
    // handlers may run on a window that is half gone.
    for (QObject* child : surface_->findChildren<QObject*>()) {
        child->removeEventFilter(this);
        child->disconnect(this);
    }
}

QWidget* Running_Balance::Surface() const { return surface_; }
const ImageSurface& Running_Balance::Picture() const { return surface_->Image(); }

void Running_Balance::CreateTools()
{
    const ScreenMetrics screen = s_.ledger.screen;
    // One hidden border is shared by the four tools. It lets mouse events through, so it never
    // takes a press from the tool beneath it.
    buttonBorderOver_ = new ButtonUd(surface_);
    buttonBorderOver_->setGeometry(1020, 3, ToolSize, ToolSize);
    buttonBorderOver_->setAttribute(Qt::WA_TransparentForMouseEvents);
    buttonBorderOver_->hide();
    using Picture = QPixmap (*)(int, bool);
    const std::array<Picture, 4> pictures{&ReportPictures::Print, &RunningBalancePictures::Mail,
                                          &RunningBalancePictures::Copy, &RunningBalancePictures::Export};
    const std::array<QPoint, 4> places{QPoint(6, 2), QPoint(42, 2), QPoint(78, 2), QPoint(114, 3)};
    // Each tool gets its normal and pressed faces from the same picture function.
    for (size_t i = 0; i < calcButton_.size(); ++i) {
        calcButton_[i] = new ToolImage(surface_, pictures[i](ToolSize, false), pictures[i](ToolSize, true),
                                       buttonBorderOver_, screen);
        calcButton_[i]->setGeometry(QRect(places[i], QSize(ToolSize, ToolSize)));
    }
    calcButton_[PrintTool]->setToolTip(QStringLiteral("Print"));
    calcButton_[CopyTool]->setToolTip(QStringLiteral("Copy Entry..."));
    calcButton_[ExportTool]->setToolTip(QStringLiteral("Export..."));

    // Two page images at 956 and 992, each made the other's partner below.
    for (int k = 0; k < 2; ++k) {
        pnPage_[static_cast<size_t>(k)] = new PageImage(surface_, k, ToolSize);
        pnPage_[static_cast<size_t>(k)]->setGeometry(k == 0 ? 956 : 992, 2, ToolSize, ToolSize);
    }
    pnPage_[0]->SetPartner(pnPage_[1]);
    pnPage_[1]->SetPartner(pnPage_[0]);

    vs_ = new QelVerticalScroll(surface_);
    // The top is 39 scaled by twips per pixel over 15; at 15 twips per pixel it stays 39.
    vs_->setGeometry(954, static_cast<int>(39 * screen.TwipsPerPixel() / 15.0), 34, 280);
    vs_->SetBackColor(0xC0FFFF);
    // The range starts empty; LayOut and FollowPageRows raise it once rows are known.
    vs_->SetValueMax(0);
    vs_->SetValueLargeChange(DesignedPage);
    WheelRule::MarkScrolledSheet(*surface_, *vs_);
}

void Running_Balance::CreateToolBar()
{
    Project& p = s_.ledger.project;
    const QString userFont = TextOf(p.UserFontName);
    const double widthScale = s_.ledger.screen.TwipsPerPixel() / 15.0;
    const std::array<QString, 2> tips{QStringLiteral("Select Start Date..."), QStringLiteral("Select End Date...")};
    for (int k = 0; k < 2; ++k) {
        auto* box = new CalanderForm(surface_, DateFormatting{&p.DateStyleIndex, s_.ledger.locale},
                                     ProgramFont{&p.UserFontName, &p.UserFontCharset}, s_.ledger.screen);
        box->SetDateToolTipText(tips[static_cast<size_t>(k)]);
        box->SetFontSize(11.25f);
        box->SetBackColor(0xFFFFFF);
        if (!userFont.isEmpty())
            box->SetFontName(userFont);
        box->SetFontCharset(p.UserFontCharset);
        box->move(k == 0 ? 168 : 324, 6);
        // The width is the designed 135 scaled by twips per pixel; the height is the box's own
        // closed height.
        box->resize(static_cast<int>(135 * widthScale), box->ClosedSize().height());
        dateSearch_[static_cast<size_t>(k)] = box;
    }
    toLable_ = new QLabel(QStringLiteral("To"), surface_);
    toLable_->setFont(UserFont(userFont, ArialFont(9.75, true)));
    toLable_->setStyleSheet(QStringLiteral("color: #404040; background: transparent;"));
    toLable_->adjustSize();

    tReportAcc_ = new QComboBox(surface_);
    // Editable without inserting or completing, so typed text stays text and never adds an entry.
    tReportAcc_->setEditable(true);
    tReportAcc_->setInsertPolicy(QComboBox::NoInsert);
    tReportAcc_->setCompleter(nullptr);
    tReportAcc_->setFont(UserFont(userFont, ArialFont(11.25, true)));
    tReportAcc_->setToolTip(QStringLiteral("Select the Account..."));
    tReportAcc_->resize(320, 26);

    folioChoiceTx_ = new FigureBox(surface_);
    folioChoiceTx_->setMaxLength(FolioChoiceMaxLength);
    folioChoiceTx_->setAlignment(Qt::AlignCenter);
    folioChoiceTx_->setFont(UserFont(userFont, ArialFont(11.25)));
    folioChoiceTx_->setToolTip(QStringLiteral("Enter Folio Number..."));
    folioChoiceTx_->resize(73, 24);

    command1_ = new QPushButton(surface_);
    // Checkable, so the two reverse faces follow the check state through the icon's Off and On
    // pixmaps.
    command1_->setCheckable(true);
    // A press leaves the focus where it is; the button's handler hands it on itself. A date
    // box that lost the focus to the press would do its leaving work, which lets waiting
    // events run, before the button had seen the press, and the click would be lost.
    command1_->setFocusPolicy(Qt::TabFocus);
    QIcon faces;
    faces.addPixmap(RunningBalancePictures::Reverse(22, false), QIcon::Normal, QIcon::Off);
    faces.addPixmap(RunningBalancePictures::Reverse(22, true), QIcon::Normal, QIcon::On);
    command1_->setIcon(faces);
    command1_->setIconSize(QSize(22, 22));
    command1_->resize(34, 25);

    bfYes_ = new QPushButton(QStringLiteral("B/F"), surface_);
    bfYes_->setCheckable(true);
    // Brought-forward amounts are included from the start.
    bfYes_->setChecked(true);
    bfYes_->setToolTip(QStringLiteral("Include balance brought forwards amounts..."));
    bfYes_->resize(34, 25);

    // Centred in the tool-bar band, then left to right after the date boxes.
    for (QWidget* w : std::initializer_list<QWidget*>{tReportAcc_, folioChoiceTx_, command1_, bfYes_, toLable_})
        w->move(w->x(), (ToolBand - w->height()) / 2);
    const CalanderForm* from = dateSearch_[0];
    // Chained left to right, each control placed after the previous one's right edge: start date,
    // "To", end date, account, folio, B/F, then reverse.
    toLable_->move(from->x() + from->width() + 4, toLable_->y());
    dateSearch_[1]->move(toLable_->x() + toLable_->width() + 8, dateSearch_[1]->y());
    tReportAcc_->move(dateSearch_[1]->x() + dateSearch_[1]->width() + 8, tReportAcc_->y());
    folioChoiceTx_->move(tReportAcc_->x() + tReportAcc_->width() + 4, folioChoiceTx_->y());
    bfYes_->move(folioChoiceTx_->x() + folioChoiceTx_->width() + 4, bfYes_->y());
    command1_->move(bfYes_->x() + bfYes_->width() + 4, command1_->y());
}

void Running_Balance::FillAccountList()
{
    FillAccountBox(*tReportAcc_, s_.ledger.journal.AccountList());
}

void Running_Balance::SetDefaultDates()
{
    if (const auto range = JournalDateRange(s_.ledger.project)) {
        dateSearch_[0]->ShowDay(range->first);
        dateSearch_[1]->ShowDay(range->second);
    }
}

// --- Resize -----------------------------------------------------------------------------------

void Running_Balance::SurfaceResized()
{
    // When minimised, before the scroll bar exists, or narrower than 800 pixels, the grid is only
    // redrawn.
    if (isMinimized() || !vs_ || surface_->width() < NarrowestLaidOut) {
        DrawGrid();
        return;
    }
    LayOut();
}

void Running_Balance::LayOut()
{
    const int scaleWidth = surface_->width(), scaleHeight = surface_->height();
    // The scroll bar is pinned to the right edge and stretches to the bottom, at least 1 pixel
    // tall.
    vs_->setGeometry(scaleWidth - vs_->width(), vs_->y(), vs_->width(), std::max(1, scaleHeight - vs_->y()));
    // The drawing counts the rows the new height shows; the range is made from that count.
    DrawGrid();
    // With 50 rows and 12 rows showing, the maximum is 50 + 2 - 12 = 40.
    vs_->SetValueMax(std::max(0, ledger_.RowCount + ScrollRowsBelow - pageRows_));
    // The account box keeps its designed share of the width: 320 of 1059.
    tReportAcc_->resize(scaleWidth * 320 / 1059, tReportAcc_->height());
    QWidget* previous = tReportAcc_;
    // Re-chained 10 pixels apart after the account box; the date boxes stay where they are.
    for (QWidget* w : std::initializer_list<QWidget*>{folioChoiceTx_, bfYes_, command1_, pnPage_[0]}) {
        w->move(previous->x() + previous->width() + 10, w->y());
        previous = w;
    }
    pnPage_[1]->move(pnPage_[0]->x() + pnPage_[0]->width() + 5, pnPage_[1]->y());
    vs_->Refresh();
}

// --- The grid ---------------------------------------------------------------------------------

void Running_Balance::DrawGrid()
{
    RunningBalanceGrid grid;
    // The grid is rebuilt from the window's state on each drawing. The ledger is passed only once
    // it has been built, so earlier drawings show just the frame.
    grid.ledger = built_ ? &ledger_ : nullptr;
    grid.spans = &spans_;
    grid.project = &s_.ledger.project;
    // Row 0 until the scroll bar exists.
    grid.firstRow = vs_ ? vs_->m_Value : 0;
    grid.mouseY = mouseY_;
    grid.fontName = TextOf(s_.ledger.project.UserFontName);
    if (grid.fontName.isEmpty())
        grid.fontName = QStringLiteral("Arial");
    grid.fontCharset = s_.ledger.project.UserFontCharset;
    grid.decimals = s_.ledger.project.DecimalsTAccounts;
    grid.style = NumberStyle::Of(s_.ledger.state);
    grid.dateText = [this](DateSerial day) { return DateText(day); };
    ImageSurface& image = surface_->Image();
    // Cleared and set to size 9 here; the drawing sets the font name, charset and bold itself.
    image.Cls();
    image.SetFontSize(9);
    const GridDrawn drawn = DrawRunningBalanceGrid(grid, image);
    hoverLine_ = drawn.hoverLine;
    pageRows_ = drawn.pageRows;
    // The page row count just measured drives the scroll bar's step and range.
    FollowPageRows();
    surface_->update();
}

void Running_Balance::FollowPageRows()
{
    if (!vs_)
        return;
    // The step is set only when it changes.
    const int32_t step = PageStepWithin(DesignedPage, pageRows_);
    if (vs_->ValueLargeChange() != step)
        vs_->SetValueLargeChange(step);
    // Only raises the maximum. With 50 rows and 12 showing, the floor is 38, below LayOut's 40.
    if (built_ && vs_->ValueMax() < LastFirstRow())
        vs_->SetValueMax(LastFirstRow());
}

int32_t Running_Balance::LastFirstRow() const
{
    // The first row that still fills a page; 0 when all rows fit.
    return std::max(0, ledger_.RowCount - pageRows_);
}

// --- Small helpers ------------------------------------------------------------------------------

QString Running_Balance::DateText(DateSerial day) const
{
    return FormatDateByStyle(day, s_.ledger.project.DateStyleIndex, s_.ledger.locale);
}

RunningBalanceBoxes Running_Balance::Boxes() const
{
    // The order is account text, folio, start date text, end date text.
    return {tReportAcc_->currentText(), folioChoiceTx_->text(), dateSearch_[0]->Text(), dateSearch_[1]->Text()};
}

OutputLocale Running_Balance::Outputs() const
{
    OutputLocale locale;
    locale.system = s_.ledger.locale;
    locale.numbers = NumberStyle::Of(s_.ledger.state);
    locale.language = s_.language;
    locale.twipsPerPixel = s_.ledger.screen.TwipsPerPixel();
    // Today is 0 when no date provider is given.
    locale.today = s_.today ? s_.today() : 0;
    return locale;
}
