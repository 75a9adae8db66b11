#pragma once
// Small widgets the journal window is made of: a painted strip (tool bar, bottom strip,
// button panel), the journal page surface with its etched frame and selection box, and an
// image that acts as a button.
#include "accounting/ui/JournalPage.h"
#include "platform/ScreenMetrics.h"
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

class PaintedStrip : public QWidget {
    Q_OBJECT
public:
    struct Line {
        QPoint from;  // pixels; the end point is not covered
        QPoint to;
        QColor colour;
    };
    PaintedStrip(QWidget* parent, QColor back);
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }
    void SetLines(std::vector<Line> lines);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor back_;
    QPixmap picture_;
    std::vector<Line> lines_;
};

class JournalPageSurface : public QWidget {
    Q_OBJECT
public:
    JournalPageSurface(QWidget* parent, const ScreenMetrics& screen);
    // Clears the surface: the etched frame alone, then the selection box when given.
    void SetSelection(std::optional<SelectionFrame> frame);
    const std::optional<SelectionFrame>& Selection() const { return selection_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ScreenMetrics& screen_;
    std::optional<SelectionFrame> selection_;
};

class ImageButton : public QLabel {
    Q_OBJECT
public:
    ImageButton(QWidget* parent, const QPixmap& picture);

signals:
    void Clicked();
    void Pressed();
    void Released(QPoint at);
    void Hovered(QPoint at);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// Text colour, and back colour when given, of a label, text box or combo box.
void SetWidgetColours(QWidget* w, const QColor& text, const std::optional<QColor>& back = std::nullopt);

// Colours the journal window uses for system colours.
namespace JournalColours {
inline const QColor Face{240, 240, 240};
inline const QColor Highlight3D{255, 255, 255};
inline const QColor ButtonShadow{160, 160, 160};
inline const QColor WindowBackground{255, 255, 255};
}  // namespace JournalColours
