#include "csveditor/ui/cSheet.h"

#include "controls/ArialFont.h"
#include "controls/ControlColour.h"
#include "controls/PageStep.h"
#include "controls/QelVerticalScroll.h"
#include "common/ChangeMark.h"
#include "csveditor/data/SheetFile.h"
#include "csveditor/data/SheetGeometry.h"
#include "csveditor/ui/GridText.h"
#include "csveditor/ui/SheetJob.h"
#include "csveditor/ui/SpreadFileDialog.h"
#include "platform/PendingEvents.h"
#include "platform/Prompt.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <algorithm>

namespace {
const QString Section = QStringLiteral("Settings");
constexpr int DesignedPage = 10;  // rows a press on the vertical bar's track moves in a tall view

QString BoolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// Worded as the editor's other searches that miss: what was sought, then " not found...".
QString NotFoundMessage(const QString& findText) { return findText + QStringLiteral(" not found..."); }

void SetBack(QWidget* w, uint32_t bgr) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, QColor(ControlColour::Resolve(bgr)));
    w->setPalette(palette);
}

// The look of the horizontal bar, owned by it. The desktop's own look shades the thumb with
// fills that cost a millisecond or more a drawing, the more the longer the thumb, so most when
// the table fits the view and the thumb spans the bar; the bar is drawn with every change of
// the grid, each typed key included. The plain look, which the vertical bar's pictures follow,
// fills it flat.
QStyle* PlainStyle(QWidget* owner) {
    QStyle* plain = QStyleFactory::create(QStringLiteral("Windows"));
    if (!plain) return owner->style();
    plain->setParent(owner);
    return plain;
}

// The font button's picture: a large and a small A.
QIcon FontPicture() {
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont big(QStringLiteral("Arial"), 14, QFont::Bold);
    p.setFont(big);
    p.drawText(QRect(0, 0, 16, 24), Qt::AlignBottom | Qt::AlignLeft, QStringLiteral("A"));
    QFont small(QStringLiteral("Arial"), 8, QFont::Bold);
    p.setFont(small);
    p.drawText(QRect(14, 0, 10, 22), Qt::AlignBottom | Qt::AlignLeft, QStringLiteral("A"));
    return QIcon(picture);
}
}  // namespace

cSheet::cSheet(SheetServices services, QWidget* parent)
    : QWidget(parent),
      services_(std::move(services)),
      model_(services_.locale),
      changes_([this] { return model_.Revision(); },
               [this](bool) { ShowCaption(window()->windowTitle()); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    view_.CellSize = services_.settings.GetWhole(services_.application, Section, QStringLiteral("Cellsize"),
                                                 GridView::DefaultCellSize, GridView::SmallestCellSize,
                                                 GridView::LargestCellSize);
    view_.RowHeight = QFontMetrics(SurfaceFont(false)).height() + 4;
    CreateChildren();
    // The window the grid is made in keeps its place; standing alone, the grid is that window.
    keeper_ = new PlaceKeeper(*window(), *this, this);
    changes_.Reset();
}

cSheet::~cSheet() {
    // The editors go with the grid's base, the focus leaving them as they do: the keeper must
    // not ask a grid whose own parts are gone already.
    delete keeper_;
    keeper_ = nullptr;
}

void cSheet::ShowCaption(const QString& caption) {
    window()->setWindowTitle(ChangeMark::Marked(caption, SheetFile::CaptionStart, changes_.Marked()));
}

QFont cSheet::SurfaceFont(bool bold) const {
    return ArialFont(fontSize_, bold);
}

void cSheet::CreateChildren() {
    editGrid_ = new SlicedLineEdit(this);
    editGrid_->setFrame(false);
    editGrid_->setAlignment(Qt::AlignRight);
    SetBack(editGrid_, 0xF0F0F0);
    colTextEdit_ = new SlicedLineEdit(this);
    colTextEdit_->setFrame(false);
    colTextEdit_->setAlignment(Qt::AlignHCenter);
    SetBack(colTextEdit_, 0xFFC0C0);
    rowTextEdit_ = new SlicedLineEdit(this);
    rowTextEdit_->setFrame(false);
    rowTextEdit_->setAlignment(Qt::AlignLeft);
    SetBack(rowTextEdit_, 0xFFC0C0);
    for (SlicedLineEdit* editor : {editGrid_, colTextEdit_, rowTextEdit_}) {
        editor->hide();
        editor->installEventFilter(this);
        connect(editor, &SlicedLineEdit::AboutToEdit, this, [this, editor] { ReleaseEdited(editor); });
        connect(editor, &SlicedLineEdit::WholeEdited, this, [this, editor] { StoreEdit(editor); });
        connect(editor, &SlicedLineEdit::Refused, this, [this, editor](bool pasted) {
            services_.prompt.TellRefused(pasted ? PasteCutShortNotice(editor->TypedLimit()) : QString());
        });
    }

    vScroll_ = new QelVerticalScroll(this);
    vScroll_->SetValueMax(5);
    vScroll_->SetValueLargeChange(DesignedPage);
    connect(vScroll_, &QelVerticalScroll::Change, this, &cSheet::SelectCu);
    connect(vScroll_, &QelVerticalScroll::KeyDown, this, &cSheet::VScrollTable_KeyDown);
    vScroll_->installEventFilter(this);

    hScroll_ = new QScrollBar(Qt::Horizontal, this);
    hScroll_->setStyle(PlainStyle(hScroll_));
    hScroll_->setRange(0, 6);
    hScroll_->setSingleStep(1);
    hScroll_->setPageStep(1);
    // The bar takes no keys: the keeper hands them to the current cell.
    hScroll_->setFocusPolicy(Qt::NoFocus);
    connect(hScroll_, &QScrollBar::valueChanged, this, [this](int) { SelectCu(); });
    hScroll_->installEventFilter(this);

    fontZ_ = new QToolButton(this);
    fontZ_->setIcon(FontPicture());
    fontZ_->setIconSize(QSize(24, 24));
    fontZ_->setToolTip(QStringLiteral("Increase Font Size..."));
    fontZ_->setFocusPolicy(Qt::NoFocus);
    connect(fontZ_, &QToolButton::clicked, this, &cSheet::FontZ_Click);
    ApplyFonts();
}

void cSheet::ApplyFonts() {
    const QFont bold = SurfaceFont(true);
    for (QLineEdit* editor : {editGrid_, colTextEdit_, rowTextEdit_}) {
        editor->setFont(bold);
        editor->resize(editor->width(), view_.RowHeight);
    }
}

void cSheet::HideEditors() {
    // An editor hidden with the focus would pass it on down the window's chain, to a tool-bar
    // button that Return then presses: the keeper holds the keys for the current cell instead.
    NoteFocusedCaret();
    if (focusWidget() == editGrid_ || focusWidget() == rowTextEdit_ || focusWidget() == colTextEdit_) keeper_->Hold();
    editGrid_->hide();
    rowTextEdit_->hide();
    colTextEdit_->hide();
}

// --- Display ---------------------------------------------------------------------------------

void cSheet::PrintTable() {
    // Every change of the table's extent or of the view's size ends in a redraw, so the scroll
    // bars' ranges follow them from here.
    FollowExtent();
    update();
}

void cSheet::FollowExtent() {
    const int across = view_.HorizontalMax(model_.LastCol());
    if (hScroll_->maximum() != across) hScroll_->setMaximum(across);
    // The bar's value stays where it is: the commands that narrow the table set it themselves.
    const int down = view_.VerticalMax(model_.LastRow());
    if (vScroll_->ValueMax() != down) vScroll_->SetValueMax(down);
    // The view's size and its title strip decide how many rows a page may step.
    const int page = PageStepWithin(DesignedPage, view_.RowsShown());
    if (vScroll_->ValueLargeChange() != page) vScroll_->SetValueLargeChange(page);
}

void cSheet::resizeEvent(QResizeEvent*) { Layout(); }

void cSheet::Layout() {
    view_.Layout(width(), height());
    // The slots change size under the editors, the title editors' as well as the cell editor's.
    HideEditors();
    editGrid_->resize(std::max(view_.CellWidth - 2, 1), view_.RowHeight);
    rowTextEdit_->resize(std::max(view_.CellWidth - 1, 1), view_.RowHeight);
    colTextEdit_->resize(std::max(view_.CellWidth - 1, 1), view_.RowHeight);
    hScroll_->setGeometry(view_.HScrollTable());
    vScroll_->setGeometry(view_.VScrollTable());
    fontZ_->setGeometry(view_.FontZ());
    FollowExtent();
    // A view grown to hold the whole table shows it from the top, rather than stay scrolled
    // past a bar that no longer moves.
    if (view_.LastScrollPosition(model_.LastRow()) > 0 || vScroll_->Value() > vScroll_->ValueMax())
        vScroll_->SetValue(vScroll_->ValueMax());
    PrintTable();
}

void cSheet::FontZ_Click() {
    ++fontSize_;
    if (fontSize_ > 12) fontSize_ = 9;
    view_.RowHeight = QFontMetrics(SurfaceFont(false)).height() + 4;
    ApplyFonts();
    Layout();
    PrintTable();
}

void cSheet::VScrollTable_KeyDown(int16_t& KeyCode, int16_t&) {
    const int row = ScrollKeyRow(KeyCode, model_.CurRow(), view_.PageRows(), view_.LastScrollPosition(model_.LastRow()));
    // The view does not always scroll with the row (not when the row is where these keys last
    // left it), and an editor left standing over the old row would type into the new one.
    const bool moved = row != model_.CurRow();
    if (moved) {
        editGrid_->hide();
        rowTextEdit_->hide();
        // The keys chose another cell: what the editor had selected stays with the one left.
        keptCaret_.reset();
        titlePlace_ = TitlePlace::None;
        // The row moved by the key is the place; a title it lands on is not opened by it.
        openedCell_.reset();
    }
    model_.SetCurrentCell(model_.CurCol(), row);
    // The highlight shows the row that Insert and Delete Row act on.
    if (moved) PrintTable();
    // The row goes to the top of the view unless the view already starts there, whatever moved
    // it last: these keys, Up and Down, the wheel or the bar.
    if (model_.CurRow() != vScroll_->Value()) vScroll_->SetValue(model_.CurRow());
}

// --- Table operations --------------------------------------------------------------------------

void cSheet::InsertRow() {
    if (!model_.InsertRow()) {
        // The allocated rows are used up: the table gets more and the row goes in.
        model_.GrowRowCapacity(model_.RowCapacity() + SheetModel::NewRowCapacity);
        if (!model_.InsertRow()) return;
    }
    NoteEdit();
    editGrid_->hide();
    rowTextEdit_->hide();
    AddTotals();
    FollowExtent();
    if (view_.LastScrollPosition(model_.LastRow()) > 0)
        vScroll_->SetValue(vScroll_->Value() + 1);
    else
        PrintTable();
}

void cSheet::DelRow() {
    if (model_.CurRow() == 0) return;
    rowTextEdit_->hide();
    const int pageRows = view_.PageRows();
    model_.DelRow(pageRows);
    NoteEdit();
    editGrid_->hide();
    AddTotals();
    FollowExtent();
    if (model_.LastRow() > pageRows - 1) {
        vScroll_->SetValue(vScroll_->Value());
    } else {
        // The table now fits the page: a view scrolled down comes back to its top.
        if (vScroll_->Value() > vScroll_->ValueMax()) vScroll_->SetValue(vScroll_->ValueMax());
        AddTotals();
        PrintTable();
    }
}

void cSheet::InsertCol() {
    if (PendingEvents::QueuedWhileHeld(this, [this] { InsertCol(); })) return;
    {
        SheetJob job(*this, services_.global, QStringLiteral("Inserting Column"));
        model_.InsertCol(job.Progress());
        NoteEdit();
    }
    // The current column moves on to the new one, away from an open column title.
    editGrid_->hide();
    colTextEdit_->hide();
    FollowExtent();
    if (model_.LastCol() > view_.SlotsAcross())
        hScroll_->setValue(hScroll_->value() + 1);
    else
        PrintTable();
}

void cSheet::DelCol() {
    if (model_.CurCol() == 0) return;
    if (PendingEvents::QueuedWhileHeld(this, [this] { DelCol(); })) return;
    colTextEdit_->hide();
    {
        // The totals lose the column's numbers within the same job.
        SheetJob job(*this, services_.global, QStringLiteral("Deleting Column"));
        model_.DelCol(job.Progress());
        NoteEdit();
    }
    editGrid_->hide();
    AddTotals();
    const int before = hScroll_->value();
    FollowExtent();
    if (before > 0 && model_.LastCol() > view_.SlotsAcross())
        hScroll_->setValue(before - 1);
    else
        PrintTable();
}

void cSheet::SetCellSz() {
    view_.CellSize = GridView::NextCellSize(view_.CellSize);
    Layout();
    PrintTable();
}

void cSheet::TitleOffs() {
    view_.TitlesShown = !view_.TitlesShown;
    // A title editor belongs to its strip; left over the cell area it would seem to edit a cell.
    if (!view_.TitlesShown) {
        rowTextEdit_->hide();
        colTextEdit_->hide();
    }
    services_.settings.Save(services_.application, Section, QStringLiteral("TitleShow"), BoolText(view_.TitlesShown));
    PrintTable();
}

void cSheet::showEvent(QShowEvent*) {
    if (!firstShown_) FirstShow();
}

void cSheet::FirstShow() {
    firstShown_ = true;
    const auto setting = [this](const QString& key) {
        return services_.settings.GetTrueFalse(services_.application, Section, key, true);
    };
    view_.TitlesShown = setting(QStringLiteral("TitleShow"));
    const bool totals = setting(QStringLiteral("TotalShow"));
    view_.TotalsShown = totals;
    model_.SetTotalsShown(totals);
    if (!totals) {
        Layout();
        PrintTable();
    }
}

void cSheet::End() {
    services_.settings.Save(services_.application, Section, QStringLiteral("Cellsize"), QString::number(view_.CellSize));
}

// --- Totals, sorting, find ------------------------------------------------------------------------

void cSheet::AddTotals() { model_.AddTotals(); }

void cSheet::TotalOff() {
    if (PendingEvents::QueuedWhileHeld(this, [this] { TotalOff(); })) return;
    bool shown = false;
    if (model_.TotalsShown()) {
        shown = model_.TotalOff();  // hiding counts nothing
    } else {
        SheetJob job(*this, services_.global, QStringLiteral("Adding Totals"));
        shown = model_.TotalOff(job.Progress());
    }
    view_.TotalsShown = shown;
    services_.settings.Save(services_.application, Section, QStringLiteral("TotalShow"), BoolText(shown));
    if (shown) AddTotals();
    Layout();
    PrintTable();
}

void cSheet::SortRows(int16_t AZ) {
    // A long job like a load: its progress window shows from the start, input made meanwhile is
    // dropped, and it never runs under a key's or a constructor's handler.
    if (PendingEvents::QueuedWhileHeld(this, [this, AZ] { SortRows(AZ); })) return;
    rowTextEdit_->hide();
    editGrid_->hide();
    {
        SpreadProgress progress(window(), services_.global, QStringLiteral("Sorting"));
        progress.Report(0);
        model_.SortRows(AZ, progress.Callback());
    }
    NoteEdit();
    AddTotals();
    PrintTable();
}

void cSheet::FindCon(const QString& findText) {
    if (PendingEvents::QueuedWhileHeld(this, [this, findText] { FindCon(findText); })) return;
    std::optional<CellPos> hit;
    {
        SheetJob job(*this, services_.global, QStringLiteral("Finding"));
        hit = model_.FindCon(findText, job.Progress());
    }
    if (!hit) {
        // The search starts from the top next time.
        services_.prompt.Message(NotFoundMessage(findText));
        return;
    }
    const SheetGeometry::FindPlacement place =
        SheetGeometry::PlaceFindHit(*hit, vScroll_->ValueMax(), hScroll_->maximum());
    vScroll_->SetValue(place.verticalValue);
    hScroll_->setValue(place.horizontalValue);
    OpenCellAt(10 + view_.CellWidth * place.slotCol, 10 + view_.RowHeight * place.slotRow);
}
