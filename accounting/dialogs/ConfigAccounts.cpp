/*
 * The chart-of-accounts editor dialog. It has a fixed set of rows with number and name boxes
 * showing a scrolled window onto the project's chart, plus a column of type frames and command
 * buttons. DrawRows maps row r to account FirstVisible() + r and fills the boxes. SelectRow styles
 * the chosen row and records selectedAccount_. ShowSelectedType highlights the frame of that
 * account's type. It also draws an orange line to that frame on an overlay widget kept on top.
 * Type clicks, note edits and box edits write into the project's chart itself, not into a copy.
 */
#include "accounting/dialogs/ConfigAccounts.h"

#include "common/Colour.h"
#include "controls/ArialFont.h"
#include "controls/FigureBox.h"
#include "controls/QelVerticalScroll.h"
#include "controls/CodePageBox.h"
#include "controls/RefusedInput.h"
#include "controls/SuperButton.h"
#include "accounting/dialogs/AccountTypeFrame.h"
#include "controls/BoxText.h"
#include "accounting/dialogs/ChartCloseChecks.h"
#include "accounting/dialogs/ChartText.h"
#include "accounting/dialogs/FolioText.h"
#include "accounting/dialogs/LineEnds.h"
#include "accounting/model/AccountType.h"
#include "accounting/model/StringTable.h"
#include "platform/WheelRule.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Positions are in twips, which Twips() turns into pixels. Row r's top is RowsTop + r × RowPitch,
// so row 2 starts at 600 + 840 = 1440.
constexpr int RowsTop = 600;
constexpr int RowPitch = 420;
constexpr int TypeLeft = 8610;
constexpr int TypeWidth = 3150;
constexpr int TypeHeight = 450;
// Type frame k's top is RowsTop + k × TypePitch. A frame is 450 high with a pitch of 540, which
// leaves a 90-twip gap between frames.
constexpr int TypePitch = 540;
constexpr int NameMaxLength = 60;
constexpr int FolioMaxLength = 9;

const QColor LightOrange = ColourFromBgr(0xC0E0FF);
const QColor Orange = ColourFromBgr(0x80FF);

// The column of types from the top: type code and caption colour.
struct TypePlace {
    int code;
    QColor text;
};
// This is the top-to-bottom order of the frames only. typeFrames_ is indexed by type code, so a
// stored type finds its frame directly.
const std::array<TypePlace, ConfigAccounts::TypeCount> TypeColumn{{
    {AccountTypeCode::Revenue, Qt::black},
    {AccountTypeCode::Expense, Qt::red},
    {AccountTypeCode::CostOfGoodsSold, Qt::red},
    {AccountTypeCode::CurrentAsset, Qt::black},
    {AccountTypeCode::NonCurrentAsset, Qt::black},
    {AccountTypeCode::CurrentLiability, Qt::red},
    {AccountTypeCode::NonCurrentLiability, Qt::red},
    {AccountTypeCode::CapitalEquity, Qt::red},
    {AccountTypeCode::Other, Qt::blue},
}};

// The room of the blanks a sub-account's name is indented by, in the name box's font.
int SubAccountIndentWidth(const QFont& font)
{
    // This width becomes the name box's left text margin, so the indent is drawn without ever
    // entering the text.
    return QFontMetrics(font).horizontalAdvance(SubAccountIndent);
}

// The orange line from the selected row to its type, drawn over the other controls.
class FollowLineOverlay : public QWidget {
public:
    explicit FollowLineOverlay(QWidget* parent) : QWidget(parent)
    {
        // Clicks pass through the overlay to the boxes and frames beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void SetEnds(QPoint from, QPoint to)
    {
        from_ = from;
        to_ = to;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Equal ends mean no line; ShowSelectedType sets them equal when the type is out of range.
        if (from_ == to_)
            return;
        QPainter painter(this);
        painter.setPen(QPen(Orange, 2));
        painter.drawLine(from_, to_);
    }

private:
    QPoint from_;
    QPoint to_;
};

}  // namespace

ConfigAccounts::ConfigAccounts(ConfigAccountsServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      s_(std::move(services)), project_(s_.project), chart_(s_.project.Chart)
{
    // The rows read 14 accounts whatever AccountLast is.
    if (chart_.ElementCount() < Rows)
        chart_.Resize(Rows);
    BuildControls();
    SetCaptions();
    // -1 matches no account, so no row is drawn in red.
    flaggedAccount_ = -1;
    dsh_->setChecked(project_.DashFolios != 0);

    // The boxes take the project's font family when one is set, and otherwise keep the dialog's
    // font.
    QFont boxFont = font();
    const QString family = TextOf(project_.UserFontName);
    if (!family.isEmpty())
        boxFont.setFamily(family);
    for (QLineEdit* box : renameAccount_)
        box->setFont(boxFont);
    aNote_->setFont(boxFont);
    aNote2_->setFont(boxFont);

    // For example, an AccountLast of 20 gives a maximum of 20 − 13 = 7, so the last page shows
    // accounts 7..20.
    scrollAcc_->SetValueMax(ScrollMax());
    // SelectRow runs before DrawRows so that selectedRow_ is set when DrawRows recomputes
    // selectedAccount_ from it.
    SelectRow(0);
    DrawRows();
    // This is read after the resize and the first draw, so it reflects the chart the dialog starts
    // with.
    chartRevisionAtOpen_ = chart_.Revision();
}

void ConfigAccounts::ShowModal()
{
    exec();
}

QRect ConfigAccounts::Twips(int left, int top, int width, int height) const
{
    const ScreenMetrics& m = s_.screen;
    return QRect(m.ToPixels(left), m.ToPixels(top), m.ToPixels(width), m.ToPixels(height));
}

QLineEdit* ConfigAccounts::MakeBox(int left, int top, int width, int maxLength, bool figure)
{
    auto* box = figure ? new FigureBox(this) : new QLineEdit(this);
    box->setFrame(false);
    box->setMaxLength(maxLength);
    // A height of RowPitch − 90, which is 330 twips, leaves a gap between the boxes of
    // neighbouring rows.
    box->setGeometry(Twips(left, top, width, RowPitch - 90));
    box->installEventFilter(this);
    // A name is stored as the project's text: it takes only what the project's code page holds.
    if (figure)
        TellRefusedInput(*box, s_.prompt);
    else
        KeepToCodePage(*box, s_.prompt, LoadResString(CodePageLacksLetter));
    return box;
}

SuperButton* ConfigAccounts::MakeButton(int left, int top, int width, int height, uint32_t renderColour)
{
    auto* button = new SuperButton(this, ProgramFont{&project_.UserFontName, &project_.UserFontCharset});
    button->setGeometry(Twips(left, top, width, height));
    button->SetBackColor(0xE0E0E0);
    button->SetRenderColor(renderColour);
    button->SetBorder(3);
    button->SetFontSize(9.75);
    return button;
}

void ConfigAccounts::BuildControls()
{
    setFixedSize(Twips(0, 0, 12015, 6720).size());
    setAutoFillBackground(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, ColourFromBgr(0xF0F0F0));
    setPalette(windowPalette);

    printAccounts_ = MakeButton(240, 90, 1200, 420, 0xCCCC99);
    copyAll_ = MakeButton(1530, 90, 1200, 420, 0xCCCC99);
    deleteAccount_ = MakeButton(2820, 90, 1200, 420, 0x80FF);
    insertAccount_ = MakeButton(4110, 90, 1600, 420, 0x1B207);
    // The help button sits 120 twips below the last type frame.
    helpOnline_ = MakeButton(TypeLeft, RowsTop + TypePitch * TypeCount + 120, 1500, 420, 0xAAAAAA);
    dsh_ = new QPushButton(this);
    dsh_->setCheckable(true);
    // A toggle, not a command: Enter in the last row must not reach it as the dialog's default.
    dsh_->setAutoDefault(false);
    dsh_->setGeometry(Twips(5800, 90, 1000, 420));
    connect(printAccounts_, &SuperButton::Click, this, &ConfigAccounts::PrintAccounts_Click);
    connect(copyAll_, &SuperButton::Click, this, &ConfigAccounts::Copy_All_Click);
    connect(deleteAccount_, &SuperButton::Click, this, &ConfigAccounts::Delete_Account_Click);
    connect(insertAccount_, &SuperButton::Click, this, &ConfigAccounts::Insert_Account_Click);
    connect(helpOnline_, &SuperButton::Click, this, &ConfigAccounts::HelpOnline_Click);
    connect(dsh_, &QPushButton::clicked, this, &ConfigAccounts::Dsh_Click);

    // The edit handlers receive the screen row r, not an account index; the account follows from
    // the scroll position.
    for (int r = 0; r < Rows; ++r) {
        const int top = RowsTop + r * RowPitch;
        auto* background = new QLabel(this);
        // Each background is 435 twips high, against a pitch of 420. Neighbouring backgrounds
        // therefore overlap by 15 twips, and SelectRow raises the chosen one over its neighbours.
        background->setGeometry(Twips(180, top - 15, 7875, 435));
        background->setAutoFillBackground(true);
        bsp_[static_cast<size_t>(r)] = background;
        QLineEdit* folio = MakeBox(240, top + 30, 1140, FolioMaxLength, true);
        QLineEdit* name = MakeBox(1440, top + 30, 6500, NameMaxLength, false);
        connect(folio, &QLineEdit::textEdited, this, [this, r](const QString& text) { FolioEdited(r, text); });
        connect(name, &QLineEdit::textEdited, this, [this, r](const QString& text) { NameEdited(r, text); });
        folio_[static_cast<size_t>(r)] = folio;
        renameAccount_[static_cast<size_t>(r)] = name;
    }
    // Tab goes along a row, then to the next row.
    for (int r = 0; r < Rows; ++r) {
        setTabOrder(folio_[static_cast<size_t>(r)], renameAccount_[static_cast<size_t>(r)]);
        if (r + 1 < Rows)
            setTabOrder(renameAccount_[static_cast<size_t>(r)], folio_[static_cast<size_t>(r + 1)]);
    }
    columnLine_ = new QFrame(this);
    columnLine_->setFrameShape(QFrame::VLine);
    columnLine_->setGeometry(Twips(1395, RowsTop, 30, Rows * RowPitch));

    scrollAcc_ = new QelVerticalScroll(this);
    scrollAcc_->setGeometry(Twips(8130, RowsTop, 285, Rows * RowPitch));
    scrollAcc_->SetValueMin(0);
    scrollAcc_->SetValueSmallChange(1);
    // A page step moves by one full screen of rows.
    scrollAcc_->SetValueLargeChange(Rows);
    connect(scrollAcc_, &QelVerticalScroll::Change, this, &ConfigAccounts::ScrollAcc_Change);
    WheelRule::MarkScrolledSheet(*this, *scrollAcc_);
    // A turn over the rows keeps the rules of the keys for the box that holds the focus.
    scrollAcc_->installEventFilter(this);

    for (size_t place = 0; place < TypeColumn.size(); ++place) {
        const int code = TypeColumn[place].code;
        auto* frame = new AccountTypeFrame(AccountTypeCaption(code), TypeColumn[place].text, this);
        frame->setGeometry(Twips(TypeLeft, RowsTop + static_cast<int>(place) * TypePitch, TypeWidth, TypeHeight));
        // Every frame, whatever its type, calls the same handler with its own type code.
        connect(frame, &AccountTypeFrame::Clicked, this, [this, code] { CurrentAsset_Click(code); });
        typeFrames_[static_cast<size_t>(code)] = frame;
    }

    aNote_ = new CodePageTextBox(s_.prompt, LoadResString(CodePageLacksLetter), this);
    aNote2_ = new CodePageTextBox(s_.prompt, LoadResString(CodePageLacksLetter), this);
    // The note boxes stay hidden, but ShowHiddenBoxes keeps them loaded with the selected
    // account's texts, and their edits are still handled.
    aNote_->hide();
    aNote2_->hide();
    connect(aNote_, &QPlainTextEdit::textChanged, this, &ConfigAccounts::NoteEdited);
    connect(aNote2_, &QPlainTextEdit::textChanged, this, &ConfigAccounts::DetailsEdited);

    // The overlay covers the whole dialog and is created last, so it starts on top; SelectRow
    // raises it again after raising the chosen row.
    auto* overlay = new FollowLineOverlay(this);
    overlay->setGeometry(rect());
    followLine_ = overlay;
}

void ConfigAccounts::SetCaptions()
{
    setWindowTitle(LoadResString(332));
    printAccounts_->SetCaption(LoadResString(157));
    copyAll_->SetCaption(LoadResString(158));
    deleteAccount_->SetCaption(LoadResString(233));
    deleteAccount_->setToolTip(QStringLiteral("Delete selected account..."));
    insertAccount_->SetCaption(QStringLiteral("New Account"));
    insertAccount_->setToolTip(QStringLiteral("Insert new account..."));
    helpOnline_->SetCaption(LoadResString(142));
    dsh_->setText(LoadResString(170));
    dsh_->setToolTip(QStringLiteral("Use '-' for sub accounts numbering."));
}

QChar ConfigAccounts::Separator() const
{
    // The state's separator is used when it is set, and '.' otherwise.
    return s_.state.DecimalSeparator.isNull() ? QChar(u'.') : s_.state.DecimalSeparator;
}

QString ConfigAccounts::FolioInLocale(Currency folio) const
{
    return FolioNumberText(folio, Separator());
}

int ConfigAccounts::FirstVisible() const
{
    return scrollAcc_->Value();
}

int ConfigAccounts::ScrollMax() const
{
    // The maximum is at least 0, so a chart with no more accounts than rows cannot scroll.
    return std::max(chart_.AccountLast() - (Rows - 1), 0);
}

QLineEdit* ConfigAccounts::Box(BoxKind kind, int row) const
{
    return kind == BoxKind::Folio ? Folio(row) : RenameAccount(row);
}

void ConfigAccounts::StyleBox(QLineEdit* box, const QColor& text, const QColor& background, bool bold)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Base, background);
    box->setPalette(p);
    QFont f = box->font();
    f.setBold(bold);
    box->setFont(f);
}

void ConfigAccounts::ScrollAcc_Change()
{
    DrawRows();
}

void ConfigAccounts::DrawRows()
{
    const int first = FirstVisible();
    if (first < 0)
        return;
    const bool dash = project_.DashFolios != 0;
    for (int r = 0; r < Rows; ++r) {
        const int k = first + r;
        // The highlight stays on the same screen row, so scrolling changes which account is
        // selected. With row 3 selected, scrolling to 10 selects account 13.
        if (r == selectedRow_)
            selectedAccount_ = k;
        QLineEdit* folio = Folio(r);
        QLineEdit* name = RenameAccount(r);
        // Rows past the arrays show empty boxes, and their fonts and colours are left as they
        // were.
        if (k > chart_.UpperBound()) {
            ShowUncut(folio, {}, FolioMaxLength);
            ShowUncut(name, {}, NameMaxLength);
            continue;
        }
        const Currency number = chart_.AccountFolio(k);
        ShowUncut(folio, ChartFolioBoxText(number, Separator(), dash), FolioMaxLength);

        // A sub-account's name is drawn indented; the indent is the box's margin, never part
        // of the name, so that drawing leaves the chart as it was and an edit stores the name.
        const bool sub = number.HasFraction();
        for (QLineEdit* box : {folio, name}) {
            QFont f = box->font();
            f.setPointSizeF(ScaledPoints(sub ? 10 : 12));
            f.setItalic(sub && box == name);
            if (box == folio)
                f.setBold(false);
            box->setFont(f);
        }
        name->setTextMargins(sub ? SubAccountIndentWidth(name->font()) : 0, 0, 0, 0);
        ShowUncut(name, TrimNameBlanks(chart_.AccountName(k)), NameMaxLength);

        // Every redraw resets the text colour to red or black, which replaces the blue that
        // SelectRow gave the chosen row.
        const QColor text = k == flaggedAccount_ ? Qt::red : Qt::black;
        for (QLineEdit* box : {folio, name}) {
            QPalette p = box->palette();
            p.setColor(QPalette::Text, text);
            box->setPalette(p);
        }
    }
    // These run after the loop because the loop may have moved selectedAccount_.
    ShowHiddenBoxes();
    ShowSelectedType();
}

void ConfigAccounts::SelectRow(int row)
{
    selectedAccount_ = FirstVisible() + row;
    // The rows are restyled only when the row changes, or the first time, when no row has its
    // "chosen" property set yet.
    if (row != selectedRow_ || !bsp_[static_cast<size_t>(row)]->property("chosen").toBool()) {
        selectedRow_ = static_cast<int16_t>(row);
        for (int r = 0; r < Rows; ++r) {
            const bool chosen = r == row;
            const QColor background = chosen ? LightOrange : QColor(Qt::white);
            StyleBox(Folio(r), chosen ? Qt::blue : Qt::black, background, chosen);
            StyleBox(RenameAccount(r), chosen ? Qt::blue : Qt::black, background, chosen);
            QLabel* bsp = bsp_[static_cast<size_t>(r)];
            bsp->setProperty("chosen", chosen);
            bsp->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid %2;")
                                   .arg(background.name(), chosen ? Orange.name() : QStringLiteral("black")));
        }
        // The raise order puts the chosen row's border over the overlapping edges of its
        // neighbours and its boxes over its own background. The follow line ends up above
        // everything.
        QLabel* chosenRow = bsp_[static_cast<size_t>(row)];
        chosenRow->raise();
        columnLine_->raise();
        Folio(row)->raise();
        RenameAccount(row)->raise();
        followLine_->raise();
    }
    ShowSelectedType();
    ShowHiddenBoxes();
}

void ConfigAccounts::ShowSelectedType()
{
    // Every frame is reset first, so at most one frame is shown as chosen.
    for (AccountTypeFrame* frame : typeFrames_)
        frame->ShowPlain();
    // On an out-of-range account, the line keeps its last ends.
    if (selectedAccount_ < 0 || selectedAccount_ > chart_.UpperBound())
        return;
    const int type = chart_.AccountType(selectedAccount_);
    if (type < 0 || type >= TypeCount) {
        followTo_ = followFrom_ = QPoint();
        static_cast<FollowLineOverlay*>(followLine_)->SetEnds(followFrom_, followTo_);
        return;
    }
    AccountTypeFrame* frame = typeFrames_[static_cast<size_t>(type)];
    frame->ShowChosen();
    const QRect row = bsp_[static_cast<size_t>(selectedRow_)]->geometry();
    // The line runs from just right of the row's background to the frame's left edge, at the
    // vertical centre of each.
    followFrom_ = QPoint(row.right() + 1, row.center().y());
    followTo_ = QPoint(frame->geometry().left(), frame->geometry().center().y());
    static_cast<FollowLineOverlay*>(followLine_)->SetEnds(followFrom_, followTo_);
}

void ConfigAccounts::ShowHiddenBoxes()
{
    if (selectedAccount_ < 0 || selectedAccount_ > chart_.UpperBound())
        return;
    // The blockers keep the loading of the texts from firing NoteEdited and DetailsEdited, which
    // would write them straight back.
    const QSignalBlocker noteBlocker(aNote_);
    const QSignalBlocker detailBlocker(aNote2_);
    aNote_->setPlainText(WithLf(chart_.AccountNote(selectedAccount_)));
    aNote2_->setPlainText(WithLf(chart_.AccountDetail(selectedAccount_)));
}

void ConfigAccounts::CurrentAsset_Click(int type)
{
    if (selectedAccount_ < 0 || selectedAccount_ > chart_.UpperBound() || type < 0 || type >= TypeCount)
        return;
    // The type is written into the chart at once.
    chart_.SetAccountType(selectedAccount_, static_cast<uint8_t>(type));
    ShowSelectedType();
    // Focus returns to the name box of the selected row, so typing can go on after a click on a
    // type.
    RenameAccount(selectedRow_)->setFocus();
}

void ConfigAccounts::Dsh_Click()
{
    // Stored as -1 or 0. The rest of this dialog only tests it for nonzero.
    project_.DashFolios = dsh_->isChecked() ? -1 : 0;
    DrawRows();
}
