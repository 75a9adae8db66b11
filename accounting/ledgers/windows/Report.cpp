// The T-account window's set-up and layout: the designed controls, the load steps and the
// resize rule. Designed places are screen pixels (twips of the design at 15 to the pixel).
#include "accounting/ledgers/windows/Report.h"
#include "accounting/ledgers/windows/LedgerBoxes.h"

#include "accounting/ledgers/windows/DetailBar.h"
#include "accounting/ledgers/windows/ReportToolBar.h"
#include "accounting/ledgers/windows/TAccountRowTexts.h"
#include "controls/ArialFont.h"
#include "controls/ButtonUd.h"
#include "controls/CalanderForm.h"
#include "controls/FigureBox.h"
#include "controls/HoldingSize.h"
#include "controls/QelVerticalScroll.h"
#include "accounting/ledgers/windows/ReportSurface.h"
#include "common/Rounding.h"
#include "platform/DateStyles.h"
#include "platform/WheelRule.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {
constexpr int RowTop = 41;
constexpr int DesignedRowHeight = 14;
// With the designed 14-pixel rows, a surface 380 pixels high leaves 250 for rows; RoundedRows
// turns that into 18 rows shown.
constexpr int LinesBelowRows = 130;  // pixels the rows leave free at the foot
constexpr int FootWidth = 300;
constexpr int AmountMargin = 6;  // pixels an amount label keeps beside its text
// Names of the dynamic properties each row label carries: its column index (0 to 5, in the order
// of Designed) and its screen row.
const QString LabelColumn = QStringLiteral("reportColumn");
const QString LabelRow = QStringLiteral("reportRow");

// One column's designed label: its left edge, width and alignment. LayOut keeps only the first
// column where it was designed; it moves or widens the other five after the centre line and the
// amount width.
struct DesignedLabel {
    int left;
    int width;
    Qt::Alignment align;
};
// DateR, DebitR, MoneyR, DateR2, CreditR, CMoneyR.
constexpr std::array<DesignedLabel, 6> Designed{{
    {3, 80, Qt::AlignRight},
    {87, 185, Qt::AlignLeft},
    {273, 110, Qt::AlignRight},
    {393, 80, Qt::AlignRight},
    {477, 185, Qt::AlignLeft},
    {666, 110, Qt::AlignRight},
}};

// A count of whole rows: `pixels / rowHeight` rounded by RoundHalfEven, so 280 free pixels at 14
// give 20. A negative `pixels` gives a negative count, and the callers clamp it.
int RoundedRows(double pixels, int rowHeight)
{
    return static_cast<int>(RoundHalfEven(pixels / rowHeight));
}

// Where a row's text stands in its label, from the row font's own metrics: the accent of a
// capital ("Ś", "Å") may reach above the font's ascent, and a descender below its
// descent, in the regular and in the bold face the row under the pointer takes.
struct RowLine {
    int height = DesignedRowHeight;  // the label's height and the rows' pitch
    int textTop = 0;                 // the label's top margin above the font's ascent
};

// Example: ascent 11, `above` 12.3 and `below` 3.4 need 16 pixels, so the row is 16 high with
// textTop ceil(1.3) = 2. Ascent 10, `above` 10 and `below` 2.5 need 13, so the row stays 14 with
// textTop 0 + 1/2 = 0.
RowLine RowLineOf(const QFont& font)
{
    static const QString Tall = QStringLiteral("\u015a\u0179\u017b\u0106\u0143\u00c5\u00c2\u00c9\u00d6\u0150\u0170\u010c\u0160\u017dbdfhklt");
    static const QString Deep = QStringLiteral("gjpqy\u0104\u0118\u00c7\u015e\u0162,;()");
    QFont bold = font;
    bold.setBold(true);
    double ascent = 0, above = 0, below = 0;
    for (const QFont& face : {font, bold}) {
        const QFontMetricsF metrics(face);
        ascent = std::max(ascent, metrics.ascent());
        // A tight bounding rectangle's top is negative above the baseline, so its negation is how
        // far the tallest sample's ink rises.
        above = std::max({above, metrics.ascent(), -metrics.tightBoundingRect(Tall).top()});
        // The deepest of the font's descent and the deep samples' ink below the baseline, for
        // either face.
        below = std::max({below, metrics.descent(), metrics.tightBoundingRect(Deep).bottom()});
    }
    // Rounded up, so that no ink is cut off by a fraction of a pixel.
    const int needed = static_cast<int>(std::ceil(above + below));
    RowLine line;
    line.height = std::max(DesignedRowHeight, needed);
    // A font that needs less than the designed row stands in the middle of it.
    line.textTop = static_cast<int>(std::ceil(above - ascent)) + (line.height - needed) / 2;
    return line;
}

}  // namespace

// The order matters. CreateToolBar makes the surface's boxes that FillAccountList and
// SetDefaultDates fill. CreateRows sets rowHeight_, which setMinimumSize below reads. The window
// deletes itself when closed.
Report::Report(LedgerWindowServices services, QWidget* owner)
    : QMainWindow(owner, Qt::Window), s_(std::move(services))
{
    setAttribute(Qt::WA_DeleteOnClose);
    surface_ = new ReportSurface(*this, s_.journal.ToolBarPicture());
    setCentralWidget(surface_);
    setFont(ArialFont(9));
    setWindowTitle(QStringLiteral("T-Accounts Ledger"));
    CreateMenu();
    CreateToolBar();
    CreateRows();
    FillAccountList();
    SetDefaultDates();
    ConnectHandlers();
    // The smallest window the rows still fit; the tool bar and the scroll bar may ask for more.
    // A row taller than designed, for a larger font, makes the one row shown and the two totals
    // below its rule taller by as much.
    setMinimumSize(808, 240 - menuBar()->sizeHint().height() / 2 + 3 * (rowHeight_ - DesignedRowHeight));
    resize(916, 410);
    HoldingSize::KeepControlsInside(*this);
}

Report::~Report() = default;

QWidget* Report::Surface() const { return surface_; }

// An index outside the labels made gives null rather than reading past the array.
QLabel* Report::Label(Column column, int i) const
{
    const auto& labels = rows_[static_cast<size_t>(column)];
    return i >= 0 && i < static_cast<int>(labels.size()) ? labels[static_cast<size_t>(i)] : nullptr;
}

void Report::CreateMenu()
{
    showOther_ = menuBar()->addMenu(QStringLiteral("Accounts"));
    subsee_ = showOther_->addAction(QStringLiteral("Unmasked Sub Accounts..."));
    subsee_->setCheckable(true);
    sortE_ = showOther_->addAction(QStringLiteral("Sort Entries by Date..."));
}

void Report::CreateToolBar()
{
    const QString userFont = TextOf(s_.project.UserFontName);
    // Twips per pixel over the design's 15: at 12 the date boxes are 135 × 0.8 = 108 wide, and at
    // 15 they keep 135.
    const double widthScale = s_.screen.TwipsPerPixel() / 15.0;
    buttonBorderOver_ = new ButtonUd(surface_);
    buttonBorderOver_->setGeometry(873, 3, 32, 32);
    // Hidden and transparent to the mouse, so it never takes a click itself; each tool image is
    // handed it.
    buttonBorderOver_->setAttribute(Qt::WA_TransparentForMouseEvents);
    buttonBorderOver_->hide();

    calcButton0_ = new ToolImage(surface_, ReportPictures::Print(32, false), ReportPictures::Print(32, true),
                                 buttonBorderOver_, s_.screen);
    calcButton0_->setGeometry(6, 2, 32, 32);
    calcButton0_->setToolTip(QStringLiteral("Print"));

    const std::array<QString, 2> tips{QStringLiteral("Select Start Date..."), QStringLiteral("Select End Date...")};
    for (int k = 0; k < 2; ++k) {
        auto* box = new CalanderForm(surface_, DateFormatting{&s_.project.DateStyleIndex, s_.locale},
                                     ProgramFont{&s_.project.UserFontName, &s_.project.UserFontCharset}, s_.screen);
        box->SetDateToolTipText(tips[static_cast<size_t>(k)]);
        box->SetFontSize(11.25f);
        box->SetBackColor(0xFFFFFF);
        if (!userFont.isEmpty())
            box->SetFontName(userFont);
        box->SetFontCharset(s_.project.UserFontCharset);
        // The start box keeps x 45; the end box's 198 is replaced below, once the "To" label's
        // width is known.
        box->move(k == 0 ? 45 : 198, 6);
        box->resize(static_cast<int>(135 * widthScale), box->ClosedSize().height());
        dateSearch_[static_cast<size_t>(k)] = box;
    }

    toLable_ = new QLabel(QStringLiteral("To"), surface_);
    toLable_->setFont(ArialFont(11.25, true));
    if (!userFont.isEmpty())
        toLable_->setFont(ScaledFont(userFont, 11.25, true));
    toLable_->setStyleSheet(QStringLiteral("color: #404040; background: transparent;"));
    toLable_->adjustSize();

    tReportAcc_ = new QComboBox(surface_);
    // Editable for typing an account name, but typed text is never added to the list and no
    // completer pops up.
    tReportAcc_->setEditable(true);
    tReportAcc_->setInsertPolicy(QComboBox::NoInsert);
    tReportAcc_->setCompleter(nullptr);
    tReportAcc_->setFont(ArialFont(11.25, true));
    if (!userFont.isEmpty())
        tReportAcc_->setFont(ScaledFont(userFont, 11, true));
    tReportAcc_->setToolTip(QStringLiteral("Select the Account..."));
    tReportAcc_->resize(346, 26);

    folioChoiceTx_ = new FigureBox(surface_);
    folioChoiceTx_->setMaxLength(FolioChoiceMaxLength);
    folioChoiceTx_->setAlignment(Qt::AlignCenter);
    folioChoiceTx_->setFont(ArialFont(11.25));
    if (!userFont.isEmpty())
        folioChoiceTx_->setFont(ScaledFont(userFont, 11));
    folioChoiceTx_->setToolTip(QStringLiteral("Enter Folio Number..."));
    folioChoiceTx_->resize(73, 24);

    bfYes_ = new QPushButton(QStringLiteral("B/F"), surface_);
    bfYes_->setCheckable(true);
    bfYes_->setChecked(true);
    bfYes_->setToolTip(QStringLiteral("Include balance brought forwards amounts..."));
    bfYes_->resize(34, 25);

    for (int k = 0; k < 2; ++k) {
        pnPage_[static_cast<size_t>(k)] = new PageImage(surface_, k, 32);
        pnPage_[static_cast<size_t>(k)]->move(k == 0 ? 825 : 860, 2);
        pnPage_[static_cast<size_t>(k)]->resize(32, 32);
    }
    pnPage_[0]->SetPartner(pnPage_[1]);
    pnPage_[1]->SetPartner(pnPage_[0]);

    // Centred in the tool-bar band, then left to right after the date boxes.
    for (QWidget* w : {static_cast<QWidget*>(tReportAcc_), static_cast<QWidget*>(folioChoiceTx_),
                       static_cast<QWidget*>(toLable_), static_cast<QWidget*>(bfYes_)})
        w->move(w->x(), (ToolBand - w->height()) / 2);
    // Each control stands after the previous one's right edge with a gap of 4 or 8. LayOut later
    // moves the folio box and B/F again with gaps of 10, after resizing the account box.
    const CalanderForm* from = dateSearch_[0];
    toLable_->move(from->x() + from->width() + 4, toLable_->y());
    dateSearch_[1]->move(toLable_->x() + toLable_->width() + 8, dateSearch_[1]->y());
    tReportAcc_->move(dateSearch_[1]->x() + dateSearch_[1]->width() + 8, tReportAcc_->y());
    folioChoiceTx_->move(tReportAcc_->x() + tReportAcc_->width() + 4, folioChoiceTx_->y());
    bfYes_->move(folioChoiceTx_->x() + folioChoiceTx_->width() + 4, bfYes_->y());

    vs_ = new QelVerticalScroll(surface_);
    vs_->setGeometry(879, ToolBand, 30, 329);
    vs_->SetBackColor(0xC0FFFF);
    vs_->SetValueMax(0);
    // A page of 18 rows until LayOut sets the large change from the rows actually shown.
    vs_->SetValueLargeChange(18);
    WheelRule::MarkScrolledSheet(*surface_, *vs_);

    detailBar_ = new ::DetailBar(surface_, s_.screen.TwipsPerPixel());
    QFont barFont = ArialFont(9, true);
    barFont.setItalic(true);
    if (!userFont.isEmpty())
        barFont.setFamily(userFont);
    detailBar_->setFont(barFont);
    detailBar_->setGeometry(0, 414, 874, 22);
}

void Report::CreateRows()
{
    const QString userFont = TextOf(s_.project.UserFontName);
    // The screen's height in pixels: labels are made once for the whole screen, so a window
    // enlarged up to the screen's height finds its rows already there.
    const int screenPixels = s_.screen.HeightTwips() / s_.screen.TwipsPerPixel();
    QFont rowFont = ArialFont(10.5);
    if (!userFont.isEmpty())
        rowFont.setFamily(userFont);
    const RowLine rowLine = RowLineOf(rowFont);
    rowHeight_ = rowLine.height;
    // On a 1080-pixel screen with 14-pixel rows: round(950 / 14) = 68, so labels 0 to 68, 69 rows
    // of six.
    lastRowLabel_ = std::max(0, RoundedRows(screenPixels - LinesBelowRows, rowHeight_));
    for (int i = 0; i <= lastRowLabel_; ++i)
        for (size_t column = 0; column < Designed.size(); ++column) {
            auto* label = new QLabel(surface_);
            label->setTextFormat(Qt::PlainText);
            label->setFont(rowFont);
            // Top-aligned, with the RowLine margin above, so the text's place comes from the
            // font's metrics, not from the label's own centring.
            label->setAlignment(Designed[column].align | Qt::AlignTop);
            label->setContentsMargins(0, rowLine.textTop, 0, 0);
            label->setGeometry(Designed[column].left, RowTop + i * rowHeight_, Designed[column].width, rowHeight_);
            label->setCursor(Qt::WhatsThisCursor);
            label->setMouseTracking(true);
            // The property names as Latin-1 bytes, the form QObject::setProperty takes.
            label->setProperty(LabelColumn.toLatin1(), static_cast<int>(column));
            label->setProperty(LabelRow.toLatin1(), i);
            // Every row label's events, hover and click included, pass through this window's
            // eventFilter.
            label->installEventFilter(this);
            rows_[column].push_back(label);
        }
    // A foot label is two pixels taller than a row and takes its y from PlaceFootLabels, not here.
    auto foot = [&](int left, int width) {
        auto* label = new QLabel(surface_);
        QFont bold = rowFont;
        bold.setBold(true);
        label->setFont(bold);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(left, 0, width, rowHeight_ + 2);
        label->setEnabled(false);
        // Disabled only so that it takes no clicks: the totals stay as readable as the rows.
        QPalette palette = label->palette();
        palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        return label;
    };
    debitFoot_ = {foot(0, FootWidth), foot(0, FootWidth)};
    // The brought-down credit label keeps the designed amount width of 110; PlaceFootLabels widens
    // only the totals label on the credit side.
    creditFoot_ = {foot(0, FootWidth), foot(0, Designed[5].width)};
}

void Report::FillAccountList()
{
    FillAccountBox(*tReportAcc_, s_.journal.AccountList());
}

void Report::SetDefaultDates()
{
    // With no journal date range, the date boxes keep whatever they show of their own.
    if (const auto range = JournalDateRange(s_.project)) {
        dateSearch_[0]->ShowDay(range->first);
        dateSearch_[1]->ShowDay(range->second);
    }
}

// --- Resize -----------------------------------------------------------------------------------

void Report::SurfaceResized()
{
    // A minimised window keeps its layout.
    if (isMinimized() || !detailBar_)
        return;
    LayOut();
}

void Report::LayOut()
{
    // The centre line stands halfway across the width the scroll bar leaves: a 916-wide surface
    // with a 30-wide bar gives 443. The detail bar is pinned to the foot and the scroll bar to the
    // right edge.
    const int scaleWidth = surface_->width(), scaleHeight = surface_->height();
    detailBar_->setGeometry(0, scaleHeight - detailBar_->height(), scaleWidth, detailBar_->height());
    const int x1 = (scaleWidth - vs_->width()) / 2;
    surface_->centreX = x1;
    vs_->setGeometry(scaleWidth - vs_->width(), vs_->y(), vs_->width(),
                     std::max(1, scaleHeight - (vs_->y() + detailBar_->height())));

    // The labels were made for the screen at load: a taller window shows no more of them.
    rowsFit_ = RoundedRows(scaleHeight - LinesBelowRows, rowHeight_);
    // At least one row, even in a very short window, and never more rows than labels were made
    // for.
    const int shown = std::clamp(rowsFit_, 1, lastRowLabel_ + 1);
    const int amountWidth = AmountLabelWidth();
    for (int i = 0; i <= lastRowLabel_; ++i) {
        const bool visible = i < shown;
        for (auto& column : rows_)
            column[static_cast<size_t>(i)]->setVisible(visible);
        if (!visible)
            continue;
        QLabel* date2 = rows_[3][static_cast<size_t>(i)];
        QLabel* credit = rows_[4][static_cast<size_t>(i)];
        QLabel* cmoney = rows_[5][static_cast<size_t>(i)];
        QLabel* money = rows_[2][static_cast<size_t>(i)];
        money->resize(amountWidth, money->height());
        cmoney->resize(amountWidth, cmoney->height());
        // Example: width 916, centre 443, amount width 110. CMoneyR stands at 916 − 144 = 772 and
        // DateR2 at 447, 80 wide. The text width is 772 − 543 = 229, so CreditR runs from 535 to
        // 764, 8 pixels short of the amounts.
        date2->move(x1 + 4, date2->y());
        cmoney->move(scaleWidth - (vs_->width() + cmoney->width() + 4), cmoney->y());
        money->move(x1 - (money->width() + 4), money->y());
        const int textWidth = std::max(10, cmoney->x() - (date2->x() + date2->width() + 16));
        credit->setGeometry(date2->x() + date2->width() + 8, credit->y(), textWidth, credit->height());
        QLabel* debit = rows_[1][static_cast<size_t>(i)];
        // The debit text label keeps its designed left edge and takes the credit side's width.
        debit->resize(textWidth, debit->height());
    }
    // The index of the last row shown, not a count; the rule is drawn 4 pixels below that row.
    rowsVisible_ = shown - 1;
    surface_->ruleY = rows_[5][static_cast<size_t>(rowsVisible_)]->y() + rowHeight_ + 4;
    // PlaceFootLabels reads centreX and ruleY, and SetScrollRange reads rowsVisible_, so both must
    // come after the assignments above.
    PlaceFootLabels();
    SetScrollRange();

    // The account box scales with the surface: 346/944 of it, 335 pixels at a width of 916.
    tReportAcc_->resize(scaleWidth * 346 / 944, tReportAcc_->height());
    folioChoiceTx_->move(tReportAcc_->x() + tReportAcc_->width() + 10, folioChoiceTx_->y());
    bfYes_->move(folioChoiceTx_->x() + folioChoiceTx_->width() + 10, bfYes_->y());
    pnPage_[0]->move(bfYes_->x() + bfYes_->width() + 10, pnPage_[0]->y());
    pnPage_[1]->move(pnPage_[0]->x() + pnPage_[0]->width() + 5, pnPage_[1]->y());
    surface_->update();
    vs_->Refresh();
    // Rows just made visible are filled from the ledger at the scroll bar's current value.
    VS_Change();
}

void Report::PlaceFootLabels()
{
    const int x1 = surface_->centreX;
    const int scaleWidth = surface_->width();
    const int ruleY = surface_->ruleY;
    for (int k = 0; k < 2; ++k) {
        QLabel* debit = debitFoot_[static_cast<size_t>(k)];
        QLabel* credit = creditFoot_[static_cast<size_t>(k)];
        // The totals stand 4 pixels under the rule, and the brought-down balance one foot label
        // (rowHeight_ + 2) lower.
        const int y = ruleY + 4 + k * (rowHeight_ + 2);
        // A total too wide for its label widens it towards the left.
        debit->resize(std::max(FootWidth, debit->sizeHint().width()), debit->height());
        if (k == 0)
            credit->resize(std::max(FootWidth, credit->sizeHint().width()), credit->height());
        // The credit label's right edge stays 4 pixels left of the scroll bar.
        debit->move(x1 - (debit->width() + 4), y);
        credit->move(scaleWidth - (vs_->width() + credit->width() + 4), y);
        debit->show();
        credit->show();
    }
}

int Report::AmountLabelWidth() const
{
    // Measured bold, as the row under the pointer and the balance rows are shown.
    QFont bold = rows_[2].front()->font();
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    const double widest = WidestRowAmount(rowAmounts_, s_.project.DecimalsTAccounts, NumberStyle::Of(s_.state),
                                          [&](const QString& text) { return metrics.horizontalAdvance(text); });
    // A widest amount of 118.4 pixels gives ceil(118.4) + 6 = 125; anything narrower keeps the
    // designed 110.
    return std::max(Designed[2].width, static_cast<int>(std::ceil(widest)) + AmountMargin);
}

void Report::SetScrollRange()
{
    // rowsVisible_ is the last shown row's index. With 50 ledger rows and rowsVisible_ 17, the
    // bar's maximum is 34 and a page is 16 rows.
    if (LedgerRows() < rowsVisible_) {
        vs_->hide();
        // A hidden bar is put back to row 0, so the ledger shows from its first row.
        vs_->SetValue(0);
    } else {
        vs_->show();
        vs_->SetValueMax(LedgerRows() - rowsVisible_ + 1);
        vs_->SetValueLargeChange(std::max(1, rowsVisible_ - 1));
    }
}

// --- Small helpers ------------------------------------------------------------------------------

QString Report::DateText(DateSerial day) const
{
    // Formatted in the project's chosen date style with the window's locale.
    return FormatDateByStyle(day, s_.project.DateStyleIndex, s_.locale);
}

std::optional<DateSerial> Report::DateOfBox(int k)
{
    return dateSearch_[static_cast<size_t>(k)]->ReadDay();
}

const TAccountSide& Report::SideOf(Side side) const
{
    // Any value other than Debit gives the credit side.
    return side == Side::Debit ? ledger_.Debit : ledger_.Credit;
}
