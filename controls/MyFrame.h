#pragma once
// An etched 3-D rectangle with room for a caption line at its top, drawn anew on every
// resize. It never takes the mouse or the focus.
#include "controls/DrawnControl.h"

#include <QFont>
#include <QRect>
#include <cstdint>

// Where the frame's two boxes go for a surface and the height of one text line: the top edge
// runs through the middle of the first line.
struct EtchedFrameLayout {
    int top = 0;
    QRect highlight;  // corners (1, top + 1) and (SW - 1, SH - 1)
    QRect shadow;     // corners (0, top) and (SW - 2, SH - 3)
};
EtchedFrameLayout LayoutEtchedFrame(int scaleWidth, int scaleHeight, int lineHeight);

class MyFrame : public DrawnControl {
    Q_OBJECT
public:
    explicit MyFrame(QWidget* parent = nullptr);

    uint32_t BackCol() const { return backCol_; }
    void SetBackCol(uint32_t colour);

    const QFont& SurfaceFont() const { return font_; }

protected:
    void Draw();
    void resizeEvent(QResizeEvent* event) override;

private:
    uint32_t backCol_ = 0xF0F0F0;
    QFont font_;
};
