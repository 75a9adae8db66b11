/*
 * Builds and draws the open/save dialog's file list on the control's Surface and turns clicks and
 * keys into navigation. Rebuild collects the entries of the process-wide current folder into three
 * parallel lists whose index 0 is a blank placeholder, so rows count from 1. The layout methods
 * measure rows and set the scroll bar, and the draw methods paint a page starting at the scroll
 * bar's value. A release picks the row under the pointer, and OpenEntry makes folders and drives
 * current, which rebuilds the list. The dialog's layout and the calculator's, chosen by
 * UseCalculatorStyle, share this path.
 */
#include "controls/DriveControl.h"
#include "controls/ArialFont.h"

#include "controls/ControlColour.h"
#include "controls/DriveControlIcons.h"
#include "controls/KeyCodes.h"
#include "controls/QelVerticalScroll.h"
#include "platform/WheelRule.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

using namespace DriveEntryKinds;

namespace {

// Layout distances in twips; Px turns them into pixels only when drawing.
constexpr int TopMargin = 30;        // twips above the first row
constexpr int StripWidth = 250;      // the grey strip of the scroll bar on the right
constexpr int TextOffset = 500;      // text to the right of the row's icon
constexpr int FolderIndent = 510;    // folders and files sit under the current folder
constexpr int OuterIndent = 30;

// A row's text colour and its left offset in twips, by entry kind.
struct KindLook {
    uint32_t colour;  // &HBBGGRR
    int x;
};

KindLook LookOf(int32_t kind)
{
    switch (kind) {
    case EntryFolder: return {0xFF0000, FolderIndent};
    case EntryFile: return {0x000000, FolderIndent};
    case EntryReadOnlyFile: return {0x808080, FolderIndent};
    case EntryUp: return {0xFF0000, OuterIndent};
    default: return {0x008000, OuterIndent};  // drives, floppies, the profile
    }
}

QString WithSeparator(const QString& folder)
{
    const QString native = QDir::toNativeSeparators(folder);
    // A folder that already ends in the separator is kept as it is, so no second one is added.
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

// An entry's full path: the folder, a separator unless the folder is a root, the name.
QString PathInFolder(const QString& folder, const QString& name)
{
    return DriveEntries::IsRootFolder(folder) ? WithSeparator(folder) + name
                                              : QDir::toNativeSeparators(folder) + QDir::separator() + name;
}

}  // namespace

// Builds the icons at 480 by 300 twips, sets up the scroll bar from 1 and lists the current
// folder; the font falls back to Arial when the program font names none.
DriveControl::DriveControl(QWidget* parent, ProgramFont programFont, ScreenMetrics metrics, DriveSources sources)
    : PointerControl(parent, qRgb(255, 255, 255)), metrics_(metrics), sources_(std::move(sources))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    const QSize iconSize(Px(480), Px(300));
    for (int i = 0; i < DriveIcons::Count; ++i)
        pImage_[static_cast<size_t>(i)] = DriveIcons::Picture(i, iconSize);

    sFiles_ = new QelVerticalScroll(this);
    sFiles_->setGeometry(0, Px(60), Px(240), Px(600));
    sFiles_->SetBackColor(0xE0E0E0);
    // Scroll values start at 1 because entry 1 is the first real row.
    sFiles_->SetValueMin(1);
    sFiles_->SetValue(1);
    connect(sFiles_, &QelVerticalScroll::Change, this, &DriveControl::sFiles_Change);
    // The scroll bar's own keys page the list as the list's keys do, and raise nothing more.
    connect(sFiles_, &QelVerticalScroll::KeyDown, this, [this](int16_t& keyCode, int16_t&) { ListKey(keyCode); });
    WheelRule::MarkScrolledSheet(*this, *sFiles_);

    showFiles_ = true;
    currentPath_ = QDir::toNativeSeparators(QDir::currentPath());
    if (programFont.Name().isEmpty())
        programFont.SetName(QStringLiteral("Arial"));
    font_ = ScaledFont(programFont.Name().isEmpty() ? QStringLiteral("Arial") : programFont.Name(), 8.25);
    // Lists the process's current folder, already recorded in currentPath_ above.
    GetDir();
}

void DriveControl::GetDir()
{
    // GetDir(QString&) writes the current folder into an empty argument; this overload discards
    // it.
    QString empty;
    GetDir(empty);
}

void DriveControl::GetDir(QString& PathDir)
{
    // A folder that cannot be made current leaves the current one, which is listed again.
    if (!PathDir.isEmpty())
        QDir::setCurrent(PathDir);
    else
        PathDir = QDir::toNativeSeparators(QDir::currentPath());
    Rebuild();
}

void DriveControl::UseSpreadStyle(const QString& projectExtension)
{
    projectExtension_ = projectExtension;
    // Only ScrollMaxOf reads this flag, during UserControl_Resize, so nothing is redrawn here.
    scrollToLastPage_ = true;
}

void DriveControl::UseCalculatorStyle()
{
    calculator_ = true;
    // In this style currentPath_ is set only when a folder or ".." entry is opened, so SelectPath
    // returns empty until then.
    currentPath_.clear();
    font_ = ArialFont(15.75);
    sFiles_->SetBackColor(0xFFFFFF);
    // Rebuilds so that all files and the ".." entry appear, and the layout then runs as
    // CalculatorResize.
    GetDir();
}

void DriveControl::Rebuild()
{
    const QList<DriveEntry> entries =
        DriveEntries::Collect(sources_, QDir::currentPath(), extensionFilter_, showFiles_ || calculator_,
                              calculator_ ? DriveEntries::UpEntry::ParentDots : DriveEntries::UpEntry::CurrentFolder);
    // Index 0 stays a blank placeholder in all three lists, so entry i is row i and EntryCount is
    // the size less one.
    entryNames_ = QStringList{QString()};
    entryKinds_.assign(1, 0);
    entryPaths_ = QStringList{QString()};
    for (const DriveEntry& entry : entries) {
        entryNames_.append(entry.name);
        entryKinds_.push_back(entry.kind);
        entryPaths_.append(entry.path);
    }
    // Indices of the old list mean nothing now; the layout that follows redraws the rows.
    selectedIndex_ = -1;
    Canvas().Clear();
    UserControl_Resize();
    emit Listed();
}

QString DriveControl::FileExtention(QString& Pattern)
{
    extensionFilter_ = Pattern;
    GetDir();
    return QString();
}

QString DriveControl::FileExtention(const QString& pattern)
{
    QString copy = pattern;
    return FileExtention(copy);
}

QString DriveControl::SelectPath() const
{
    // The calculator's path is returned bare, with no separator added.
    if (calculator_)
        return currentPath_;
    return DriveEntries::IsRootFolder(currentPath_) ? currentPath_ : WithSeparator(currentPath_);
}

void DriveControl::UserControl_Resize()
{
    if (calculator_) {
        CalculatorResize();
        return;
    }
    const int sw = ScaleWidth();
    const int sh = ScaleHeight();
    // The scroll bar sits on the right edge, 60 twips from the top and 120 twips shorter than the
    // control, its height never below 0.
    sFiles_->setGeometry(width() - sFiles_->width(), Px(60), sFiles_->width(), std::max(0, Px(sh - 120)));

    SyncCanvasSize();
    Surface& s = Canvas();
    // The frame and the grey strip are drawn on the canvas and stored as its background picture
    // before any row is drawn.
    s.RemoveBackgroundPicture();
    s.Box(0, 0, Px(sw - StripWidth), Px(sh - 10), qRgb(0, 0, 0));
    s.FilledBox(Px(sw - StripWidth), 0, Px(sw), Px(sh), ControlColour::Resolve(0xF0F0F0));
    s.SetBackgroundPicture(s.Image());

    // TextHeight times twips per pixel gives twips; at least 1, so the row search in ActOnRelease
    // always ends.
    listRowHeight_ = std::max(1, s.TextHeight(font_) * metrics_.TwipsPerPixel());
    const int32_t count = EntryCount();
    // count + 1 stands for every row fitting; the loop lowers it at the first row that ends below
    // the bottom. Height 3000, row 240: row 13 ends at 30 + 3120 = 3150, so 12 rows a page and a
    // large change of 12.
    rowsPerPage_ = count + 1;
    sFiles_->SetValueLargeChange(1);
    sFiles_->SetValueMax(2);  // a range above the minimum even when every row fits
    for (int32_t b = 1; b <= count; ++b) {
        if (TopMargin + b * listRowHeight_ > sh) {
            rowsPerPage_ = b - 1;
            sFiles_->SetValueLargeChange(rowsPerPage_);
            sFiles_->SetValueMax(DriveEntries::ScrollMaxOf(count, rowsPerPage_, scrollToLastPage_));
            break;
        }
    }
    sFiles_->SetValue(1);
    sFiles_->Refresh();
    DrawOutline();
}

void DriveControl::CalculatorResize()
{
    const int sw = ScaleWidth();
    const int sh = ScaleHeight();
    // No frame in this layout: rows start at the very top, the scroll bar spans the full height
    // and only a 60-twip strip is grey.
    sFiles_->setGeometry(width() - sFiles_->width(), 0, sFiles_->width(), height());

    SyncCanvasSize();
    Surface& s = Canvas();
    s.RemoveBackgroundPicture();
    s.FilledBox(Px(sw - 60), 0, Px(sw), Px(sh), ControlColour::Resolve(0xE0E0E0));
    s.SetBackgroundPicture(s.Image());

    listRowHeight_ = std::max(1, s.TextHeight(font_) * metrics_.TwipsPerPixel());
    const int32_t count = EntryCount();
    rowsPerPage_ = count + 1;
    sFiles_->SetValueLargeChange(1);
    sFiles_->SetValueMax(2);
    bool overflow = false;
    for (int32_t k = 1; k <= count; ++k) {
        // Height 2000, rows of 300: k = 7 ends at 2100, so 6 rows a page, and 20 entries give a
        // maximum of 14.
        if (k * listRowHeight_ > sh) {
            rowsPerPage_ = k - 1;
            // At least 1, also when not even the first row fits and k - 1 is 0.
            sFiles_->SetValueLargeChange(std::max(k - 1, 1));
            const int32_t max = count - (k - 1);
            // A maximum below a page is raised to k: 9 entries with 6 a page give 3, raised to 7.
            sFiles_->SetValueMax(max < k - 1 ? k : max);
            overflow = true;
            break;
        }
    }
    sFiles_->SetValue(1);
    // The scroll bar shows only when some row does not fit.
    sFiles_->setVisible(overflow);
    sFiles_->Refresh();
    DrawCalculatorRows(nullptr, 0, 0);
}

// Paints rows downward from y 0 starting at the scroll value; with a shade, each row's band is
// filled first, in the highlight colour when the pointer is inside both the row and the shade's
// zone.
void DriveControl::DrawCalculatorRows(const RowShade* shade, double pointerX, double pointerY)
{
    Surface& s = Canvas();
    const int sw = ScaleWidth();
    int y = 0;
    const int32_t first = sFiles_->Value();
    // Rows first through first + rowsPerPage_, never past the last entry.
    for (int32_t i = first; i <= first + rowsPerPage_ && i <= EntryCount(); ++i) {
        // The placeholder at index 0 is never drawn.
        if (i < 1)
            continue;
        const int32_t kind = entryKinds_[static_cast<size_t>(i)];
        if (shade) {
            const bool lit = y < pointerY && pointerY < y + listRowHeight_ && shade->left < pointerX &&
                             pointerX < shade->right && shade->top < pointerY && pointerY < shade->bottom;
            s.FilledBox(Px(TextOffset), Px(y), Px(sw - 60), Px(y + listRowHeight_), lit ? shade->highlight : shade->normal);
        }
        QFont rowFont = font_;
        rowFont.setBold(i == selectedIndex_);
        const QString& name = entryNames_[i];
        // Icon at the left edge 20 twips below the row top, text 500 twips in.
        s.PaintPicture(pImage_[static_cast<size_t>(DriveEntries::IconOf(kind, name, false))], 0, Px(y + 20));
        s.Print(name, Px(TextOffset), Px(y), rowFont, ControlColour::Resolve(LookOf(kind).colour));
        y += listRowHeight_;
    }
    update();
}

void DriveControl::DrawOutline()
{
    if (calculator_) {
        update();
        return;
    }
    // Drawn after the rows, so the frame lies on top of whatever they painted.
    Canvas().Box(0, 0, Px(ScaleWidth() - StripWidth), Px(ScaleHeight() - 10), qRgb(0, 0, 0));
    update();
}

void DriveControl::sFiles_Change()
{
    // Cleared first, so rows of the previous scroll position or shading do not stay behind.
    Canvas().Clear();
    if (calculator_)
        DrawCalculatorRows(nullptr, 0, 0);
    else
        DrawRows(nullptr, 0, 0);
}

void DriveControl::DrawRows(const RowShade* shade, double pointerX, double pointerY)
{
    Surface& s = Canvas();
    const int sw = ScaleWidth();
    int y = TopMargin;
    const int32_t first = sFiles_->Value();
    for (int32_t i = first; i <= first + rowsPerPage_ && i <= EntryCount(); ++i) {
        if (i < 1)
            continue;
        const int32_t kind = entryKinds_[static_cast<size_t>(i)];
        const KindLook look = LookOf(kind);
        // An ordinary file is never bold; a selected read-only file or other row is.
        QFont rowFont = font_;
        rowFont.setBold(i == selectedIndex_ && kind != EntryFile);
        if (shade) {
            const int t = y;
            const bool lit = t < pointerY && pointerY < t + listRowHeight_ && shade->left < pointerX &&
                             pointerX < shade->right && shade->top < pointerY && pointerY < shade->bottom;
            // The band runs from 530 twips right of the row's offset to 260 short of the width,
            // clear of the 480-twip icon and of the 250-twip grey strip.
            s.FilledBox(Px(look.x + 530), Px(t), Px(sw - 260), Px(t + listRowHeight_),
                        lit ? shade->highlight : shade->normal);
        }
        const QString& name = entryNames_[i];
        s.PaintPicture(pImage_[static_cast<size_t>(DriveEntries::IconOf(kind, name, true, projectExtension_))], Px(look.x), Px(y + 20));
        s.Print(name, Px(look.x + TextOffset), Px(y), rowFont, ControlColour::Resolve(look.colour));
        y += listRowHeight_;
    }
    DrawOutline();
}

// Band k covers k to k + 1 row heights from the top, and the row is the scroll value plus k: rows
// of 240, value 5, y 500 give k = 2 and index 7.
void DriveControl::ActOnRelease(double y, bool& raiseMouseUp)
{
    // Reset first, so a double click after a release that hits no entry hands nothing on.
    clickedKind_ = 0;
    const int sh = ScaleHeight();
    int32_t index = -1;
    for (int k = 0; k * listRowHeight_ < sh; ++k) {
        if (k * listRowHeight_ < y && y < (k + 1) * listRowHeight_) {
            index = sFiles_->Value() + k;
            break;
        }
    }
    if (index < 0)
        return;  // a release on a band border hits no row
    // The selection is kept even below the last entry, where nothing opens and MouseUp is not
    // raised.
    selectedIndex_ = index;
    if (index > EntryCount()) {
        raiseMouseUp = false;
        return;
    }
    OpenEntry(index);
    // Redraws so the selected row shows bold; after a folder change this draws the new list.
    sFiles_Change();
}

// Acts by kind: a folder or ".." entry becomes current and is listed, the other up, floppy,
// profile and drive-range kinds go to their stored paths, and a file only records its name.
// clickedEntry_ ends as the full path for folders and "..", the bare name otherwise, or the full
// path for files in calculator style.
void DriveControl::OpenEntry(int index)
{
    const int32_t kind = entryKinds_[static_cast<size_t>(index)];
    const QString name = entryNames_[index];
    clickedKind_ = kind;
    clickedEntry_ = name;
    // Taken before any change, so names are joined to the folder that was listed.
    const QString current = QDir::currentPath();
    if (kind == EntryFolder) {
        clickedEntry_ = PathInFolder(current, name);
        currentPath_ = clickedEntry_;
        // GetDir makes the folder current and rebuilds, which clears selectedIndex_ and raises
        // Listed.
        GetDir(currentPath_);
    } else if (kind == EntryUp && name.endsWith(QDir::separator() + QStringLiteral(".."))) {
        QDir::setCurrent(QStringLiteral(".."));
        clickedEntry_ = QDir::toNativeSeparators(QDir::currentPath());
        currentPath_ = clickedEntry_;
        GetDir(currentPath_);
    } else if (kind == EntryUp || kind == EntryFloppy || kind == EntryProfile ||
               (kind > EntryDriveBase && kind < EntryFloppy)) {
        // A path that cannot be made current leaves GetDir relisting the folder that stays
        // current.
        QString path = QDir::toNativeSeparators(entryPaths_[index]);
        // The calculator's list keeps its path for folders alone.
        if (!calculator_)
            currentPath_ = path;
        GetDir(path);
    } else if (kind == EntryFile || kind == EntryReadOnlyFile) {
        // A file opens nothing; its name waits for the host's FileName().
        selectedFile_ = name;
        if (calculator_)
            clickedEntry_ = PathInFolder(current, name);
    }
}

void DriveControl::ScrollBy(int32_t rows)
{
    // The new value is handed to the scroll bar unchecked.
    sFiles_->SetValue(sFiles_->Value() + rows);
}

bool DriveControl::ListKey(int16_t keyCode)
{
    // Two codes page by rowsPerPage_, two move by one row; any other code changes nothing and
    // returns false.
    switch (keyCode) {
    case 33: ScrollBy(-rowsPerPage_); return true;
    case 34: ScrollBy(rowsPerPage_); return true;
    case 38: ScrollBy(-1); return true;
    case 40: ScrollBy(1); return true;
    default: return false;
    }
}

void DriveControl::RaiseMouse(void (DriveControl::*signal)(int16_t&, int16_t&, float&, float&),
                              const QMouseEvent& event)
{
    // The position is converted from pixels to twips before the signal is raised.
    KeyCodes::MouseArgs a = KeyCodes::MouseArgsOf(event);
    float x = a.x * static_cast<float>(metrics_.TwipsPerPixel());
    float y = a.y * static_cast<float>(metrics_.TwipsPerPixel());
    emit(this->*signal)(a.button, a.shift, x, y);
}

void DriveControl::resizeEvent(QResizeEvent*)
{
    UserControl_Resize();
}

void DriveControl::mousePressEvent(QMouseEvent* event)
{
    RaiseMouse(&DriveControl::MouseDown, *event);
    // A press and a move draw the same rows with different colours and zones; a row lights only
    // inside its zone.
    if (calculator_) {
        ShadePass(*event, RowShade{ControlColour::Resolve(0x0000FF), ControlColour::Resolve(0x80000005), 500,
                                   ScaleWidth() - 500, 20, ScaleHeight() - 20});
        return;
    }
    ShadePass(*event, RowShade{ControlColour::Resolve(0x80000002), ControlColour::Resolve(0x80000005), 500,
                               ScaleWidth() - 530, 30, ScaleHeight() - 30});
}

void DriveControl::mouseMoveEvent(QMouseEvent* event)
{
    RaiseMouse(&DriveControl::MouseMove, *event);
    if (calculator_) {
        ShadePass(*event, RowShade{ControlColour::Resolve(0xFFEDED), ControlColour::Resolve(0xFFFFFF), 500,
                                   ScaleWidth() - 800, 100, ScaleHeight() - 100});
        return;
    }
    ShadePass(*event, RowShade{ControlColour::Resolve(0xFFEDED), ControlColour::Resolve(0xFFFFFF), 530,
                               ScaleWidth() - 800, 30, ScaleHeight() - 20});
}

void DriveControl::ShadePass(const QMouseEvent& event, const RowShade& shade)
{
    const double tpp = metrics_.TwipsPerPixel();
    // Pointer pixels become twips, the units of the row positions.
    if (calculator_)
        DrawCalculatorRows(&shade, event.position().x() * tpp, event.position().y() * tpp);
    else
        DrawRows(&shade, event.position().x() * tpp, event.position().y() * tpp);
}

void DriveControl::mouseReleaseEvent(QMouseEvent* event)
{
    bool raiseMouseUp = true;
    // Runs before MouseUp, so the host already sees the new folder or file.
    ActOnRelease(event->position().y() * metrics_.TwipsPerPixel(), raiseMouseUp);
    if (raiseMouseUp)
        RaiseMouse(&DriveControl::MouseUp, *event);
    // Click only in the dialog layout, and only for a release inside the control, since a drag may
    // end outside it.
    if (!calculator_ && rect().contains(event->position().toPoint()))
        emit Click();
}

void DriveControl::mouseDoubleClickEvent(QMouseEvent*)
{
    // The click that began the double-click has already acted: only a file is handed on, except
    // to the calculator's dialog, which decides itself.
    if (calculator_ || clickedKind_ == EntryFile || clickedKind_ == EntryReadOnlyFile)
        emit DblClick();
}

void DriveControl::keyPressEvent(QKeyEvent* event)
{
    KeyCodes::KeyArgs k = KeyCodes::KeyArgsOf(*event);
    // Each key goes to ListKey and is still raised as KeyDown, handled or not; a character key
    // also raises KeyPress.
    ListKey(k.keyCode);
    emit KeyDown(k.keyCode, k.shift);
    if (int16_t keyAscii = KeyCodes::CharacterKeyOf(*event)) {
        emit KeyPress(keyAscii);
    }
}

void DriveControl::keyReleaseEvent(QKeyEvent* event)
{
    KeyCodes::KeyArgs k = KeyCodes::KeyArgsOf(*event);
    emit KeyUp(k.keyCode, k.shift);
}
