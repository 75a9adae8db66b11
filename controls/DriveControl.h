#pragma once
// The self-drawn list of the open/save dialog: drives with their labels, the profile folder,
// the current folder (which leads to its parent), its sub-folders and its files that match an
// extension filter. It works on the process-wide current folder: opening a folder or a drive
// makes it current, and callers open the chosen name relative to it. Positions of the events
// are twips.
#include "controls/PointerControl.h"
#include "controls/DriveControlEntries.h"
#include "controls/ProgramFont.h"
#include "platform/ScreenMetrics.h"

#include <QFont>
#include <QImage>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class QelVerticalScroll;

class DriveControl : public PointerControl {
    Q_OBJECT
public:
    explicit DriveControl(QWidget* parent = nullptr, ProgramFont programFont = {},
                          ScreenMetrics metrics = ScreenMetrics::Primary(), DriveSources sources = {});

    // Redraws the visible rows (also the scroll bar's Change).
    void sFiles_Change();
    // A non-empty PathDir is made current; an empty one receives the current folder. Then the
    // list of the current folder is rebuilt.
    void GetDir(QString& PathDir);
    void GetDir();
    // Lays the control out, measures the rows, scrolls to the top and redraws.
    void UserControl_Resize();
    QString DrivePathFile() const { return clickedEntry_; }
    QString FileName() const { return selectedFile_; }
    // Sets the filter (".cvn"; ".*" or "" lists every file) and rebuilds the list; returns "".
    QString FileExtention(QString& Pattern);
    QString FileExtention(const QString& pattern);
    // The folder last navigated to, with a separator appended unless it is a root.
    QString SelectPath() const;
    // 0 lists drives and folders only; takes effect at the next rebuild.
    void SetShowTHeFiles(int32_t New_ShowFiles) { showFiles_ = New_ShowFiles != 0; }
    // The calculator's list: a ".." folder entry (not at a drive root) in place of the current
    // folder's, files always listed, seven icons, larger text, rows from the very top without
    // indentation or outline, no Click, a double click raised on every double click, and a
    // path that changes only when a folder entry is clicked. Rebuilds the list.
    void UseCalculatorStyle();
    bool CalculatorStyle() const { return calculator_; }
    // The CSV editor's list: files named with `projectExtension` take the project icon, and a
    // list that does not fit scrolls to its last full page, never less than a page and a row.
    // Takes effect at the next layout.
    void UseSpreadStyle(const QString& projectExtension);

    // Read access for hosts and tests.
    int EntryCount() const { return static_cast<int>(entryNames_.size()) - 1; }
    QString EntryName(int i) const { return entryNames_[static_cast<size_t>(i)]; }
    int32_t EntryKind(int i) const { return entryKinds_[static_cast<size_t>(i)]; }
    int32_t RowsPerPage() const { return rowsPerPage_; }
    int32_t ListRowHeight() const { return listRowHeight_; }
    int32_t SelectedIndex() const { return selectedIndex_; }
    int32_t ClickedKind() const { return clickedKind_; }
    QString CurrentPath() const { return currentPath_; }
    QString ExtensionFilter() const { return extensionFilter_; }
    QelVerticalScroll* sFiles() const { return sFiles_; }
    const QFont& ListFont() const { return font_; }
    // Where row `i` of the page starts, in twips from the top (for hosts and tests).
    int RowTopTwips(int row) const { return (calculator_ ? 0 : 30) + row * listRowHeight_; }
    int TwipsPerPixel() const { return metrics_.TwipsPerPixel(); }

signals:
    void DblClick();
    // Raised after the list of the current folder is built afresh, whatever made it current.
    void Listed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // The row shading of a mouse pass: colours and the zone in which a row lights up.
    struct RowShade {
        QRgb highlight;
        QRgb normal;
        int left, right, top, bottom;  // exclusive bounds, twips
    };

    void Rebuild();
    void DrawRows(const RowShade* shade, double pointerX, double pointerY);
    void ShadePass(const QMouseEvent& event, const RowShade& shade);
    void DrawOutline();
    void CalculatorResize();
    void DrawCalculatorRows(const RowShade* shade, double pointerX, double pointerY);
    void ActOnRelease(double y, bool& raiseMouseUp);
    void OpenEntry(int index);
    void ScrollBy(int32_t rows);
    bool ListKey(int16_t keyCode);
    void RaiseMouse(void (DriveControl::*signal)(int16_t&, int16_t&, float&, float&), const QMouseEvent& event);

    int ScaleWidth() const { return width() * metrics_.TwipsPerPixel(); }
    int ScaleHeight() const { return height() * metrics_.TwipsPerPixel(); }
    int Px(double twips) const { return metrics_.ToPixels(twips); }

    ScreenMetrics metrics_;
    DriveSources sources_;
    QelVerticalScroll* sFiles_ = nullptr;
    std::array<QImage, 9> pImage_;
    QFont font_;

    QStringList entryNames_{QString()};
    std::vector<int32_t> entryKinds_{0};
    QStringList entryPaths_{QString()};  // where drive, profile and up entries lead
    int32_t rowsPerPage_ = 0;
    int32_t listRowHeight_ = 0;
    int32_t selectedIndex_ = -1;
    QString extensionFilter_;
    QString clickedEntry_;
    QString selectedFile_;
    QString currentPath_;
    bool showFiles_ = true;
    bool calculator_ = false;
    QString projectExtension_ = QStringLiteral(".cvn");
    bool scrollToLastPage_ = false;
    int32_t clickedKind_ = 0;
};
