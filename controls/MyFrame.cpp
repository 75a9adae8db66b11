/*
 * Draws an etched frame. It works out two one-pixel-offset boxes for the canvas size and the
 * caption font's line height, then draws the highlight box and the shadow box over it. Both a
 * resize and a new back colour redraw it.
 */
#include "controls/MyFrame.h"

#include "common/Rounding.h"
#include "controls/ControlColour.h"

EtchedFrameLayout LayoutEtchedFrame(int sw, int sh, int lineHeight)
{
    EtchedFrameLayout layout;
    // Rounds half to even: a 15-pixel line gives top 8, a 13-pixel line gives 6.
    layout.top = static_cast<int>(RoundHalfEven(lineHeight / 2.0));
    layout.highlight = QRect(QPoint(1, layout.top + 1), QPoint(sw - 1, sh - 1));
    layout.shadow = QRect(QPoint(0, layout.top), QPoint(sw - 2, sh - 3));
    return layout;
}

MyFrame::MyFrame(QWidget* parent)
    : DrawnControl(parent, ControlColour::Resolve(0xF0F0F0)), font_(QStringLiteral("Arial"), 9, QFont::Bold)
{
    // Disabled and transparent to the mouse, so clicks reach the widgets beneath the frame.
    setEnabled(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MyFrame::SetBackCol(uint32_t colour)
{
    backCol_ = colour;
    Canvas().SetBackColour(ControlColour::Resolve(colour));
    Draw();
}

void MyFrame::Draw()
{
    Surface& s = Canvas();
    s.Clear();
    const EtchedFrameLayout layout = LayoutEtchedFrame(s.ScaleWidth(), s.ScaleHeight(), s.TextHeight(font_));
    const QRect& h = layout.highlight;
    const QRect& d = layout.shadow;
    s.Box(h.left(), h.top(), h.right(), h.bottom(), ControlColour::Resolve(ControlColour::Highlight3D));
    s.Box(d.left(), d.top(), d.right(), d.bottom(), ControlColour::Resolve(ControlColour::ButtonShadow));
    update();
}

void MyFrame::resizeEvent(QResizeEvent*)
{
    // The canvas is resized first, so the boxes span the new size.
    Canvas().Resize(size());
    Draw();
}
