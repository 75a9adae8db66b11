/*
 * Renders two faces in ButtonRender. The hover face, without its caption, is kept in image1_. The
 * normal face, with its caption, becomes the canvas background and, through its magenta pixels,
 * the widget's shape. Each look starts by clearing the canvas, which brings back the normal face;
 * hover paints the kept face over it, and pressed adds the pressed border. While the pointer
 * hovers, a 100 ms timer polls for it leaving. Mouse and key events are re-sent as signals, and
 * Click comes from a left release over the shape or from a key that means Press.
 */
#include "controls/SuperButton.h"
#include "controls/ArialFont.h"

#include "common/Rounding.h"
#include "platform/ButtonKeys.h"
#include "platform/ProgramPrompt.h"
#include "controls/KeyCodes.h"
#include "platform/HeldKeys.h"
#include "platform/PendingEvents.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
const QRgb White = qRgb(255, 255, 255);
}

SuperButton::SuperButton(QWidget* parent, ProgramFont programFont)
    : PointerControl(parent, ControlColour::Resolve(0xE0E0E0)), programFont_(programFont),
      font_(QStringLiteral("Arial"), 12, QFont::Bold)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The timer runs only while hovering_ is set: mouseMoveEvent starts it and TimerTick stops it.
    timer1_.setInterval(100);
    connect(&timer1_, &QTimer::timeout, this, &SuperButton::TimerTick);
    if (!programFont_.Name().isEmpty())
        font_.setFamily(programFont_.Name());
    // A fresh button starts with the designer's defaults, as if its settings were never stored.
    ReadProperties(PropertyBag());
}

void SuperButton::SetCaption(const QString& caption)
{
    caption_ = caption;
    if (programFont_.userFontName && programFont_.Name().isEmpty())
        programFont_.SetName(QStringLiteral("Arial"));
    ButtonRender();
    MarkChanged(QStringLiteral("Caption"));
}

void SuperButton::SetBackColor(uint32_t colour)
{
    backColor_ = colour;
    // No re-render is needed here: the faces use only the render colour and the edges, while Clear
    // paints the back colour under the background picture.
    Canvas().SetBackColour(ControlColour::Resolve(colour));
    update();
    MarkChanged(QStringLiteral("BackColor"));
}

void SuperButton::SetBorder(int32_t border)
{
    border_ = static_cast<int16_t>(border);
    ButtonRender();
    MarkChanged(QStringLiteral("Border"));
}

void SuperButton::SetRenderColor(uint32_t colour)
{
    renderColor_ = colour;
    // The colour parts are cached so each render reads them without splitting the colour again.
    renderParts_ = ControlColour::Split(colour);
    ButtonRender();
    MarkChanged(QStringLiteral("RenderColor"));
}

void SuperButton::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    MarkChanged(QStringLiteral("Enabled"));
}

int SuperButton::FontSize() const
{
    // Reports the size unscaled, rounded half to even. For example, with a scale of 1.5, 13.5
    // points reads back as 9.
    return static_cast<int>(RoundHalfEven(font_.pointSizeF() / FontScale()));
}

void SuperButton::SetFontSize(double points)
{
    // A size of zero or less leaves the font unchanged but is still reported as changed.
    if (points > 0)
        font_.setPointSizeF(ScaledPoints(points));
    MarkChanged(QStringLiteral("Fontsize"));
}

void SuperButton::ReadProperties(const PropertyBag& bag)
{
    caption_ = bag.Read(QStringLiteral("Caption"), QString()).toString();
    backColor_ = bag.Read(QStringLiteral("BackColor"), 0xC0E0FFu).toUInt();
    Canvas().SetBackColour(ControlColour::Resolve(backColor_));
    // Goes through the setter, so renderParts_ is set and both faces are rendered.
    SetRenderColor(bag.Read(QStringLiteral("RenderColor"), 0xC0C0C0u).toUInt());
    setEnabled(bag.Read(QStringLiteral("Enabled"), true).toBool());
    const float size = bag.Read(QStringLiteral("Fontsize"), 9).toFloat();
    if (size > 0)
        font_.setPointSizeF(ScaledPoints(size));
    border_ = static_cast<int16_t>(bag.Read(QStringLiteral("Border"), 0).toInt());
}

void SuperButton::WriteProperties(PropertyBag& bag) const
{
    bag.Write(QStringLiteral("Caption"), caption_, QString());
    bag.Write(QStringLiteral("BackColor"), backColor_, 0xC0E0FFu);
    bag.Write(QStringLiteral("RenderColor"), renderColor_, 0xC0C0C0u);
    bag.Write(QStringLiteral("Enabled"), isEnabled(), true);
    // The size is written unscaled, as FontSize reports it, and as a float, matching the float
    // read.
    bag.Write(QStringLiteral("Fontsize"), static_cast<float>(font_.pointSizeF() / FontScale()), 9.0f);
    bag.Write(QStringLiteral("Border"), static_cast<int>(border_), 0);
}

void SuperButton::PaintGradient(const ButtonGradient& gradient)
{
    Surface& s = Canvas();
    // Draws one line per gradient row. Line stops short of its end point, so each row covers x
    // from 0 to ScaleWidth - 1.
    for (int y = 0; y < static_cast<int>(gradient.rows.size()); ++y)
        s.Line(0, y, s.ScaleWidth(), y, gradient.rows[static_cast<size_t>(y)]);
    // The edges are kept for later borders and for the pressed caption colour.
    lightEdge_ = gradient.light;
    darkEdge_ = gradient.dark;
}

void SuperButton::ButtonRender()
{
    Surface& s = Canvas();
    // Bold is set before measuring, so the caption's width and position fit the bold text.
    font_.setBold(true);
    const QPoint caption = CaptionPosition(s.ScaleWidth(), s.ScaleHeight(), s.TextWidth(caption_, font_),
                                           s.TextHeight(font_));
    captionX_ = static_cast<int16_t>(caption.x());
    captionY_ = static_cast<int16_t>(caption.y());

    // The hover face is painted first and copied. The normal face is painted last, so it is the
    // one left on the canvas to become the background.
    PaintGradient(HoverGradient(renderParts_, s.ScaleHeight()));
    DrawButtonBorder(s, border_, ButtonFaceKind::Hover, lightEdge_, darkEdge_);
    image1_ = s.Image().copy();

    PaintGradient(NormalGradient(renderParts_, s.ScaleHeight()));
    DrawButtonBorder(s, border_, ButtonFaceKind::Normal, lightEdge_, darkEdge_);
    DrawCaption(White);

    // With the normal face as background, Clear alone restores the normal look; magenta pixels
    // fall outside the shape.
    s.SetBackgroundPicture(s.Image().copy());
    ShapeFrom(s.BackgroundPicture(), ControlColour::Resolve(ControlColour::Magenta));
    update();
}

void SuperButton::DrawCaption(QRgb colour)
{
    Canvas().Print(caption_, captionX_, captionY_, font_, colour);
}

void SuperButton::ShowNormalLook()
{
    // Clear fills the back colour and repaints the background picture, which is the normal face
    // with its caption.
    Canvas().Clear();
    update();
}

void SuperButton::ShowHoverLook()
{
    Canvas().Clear();
    // The kept hover face has no caption, so the caption is drawn again on top.
    Canvas().PaintPicture(image1_, 0, 0);
    DrawCaption(White);
    update();
}

void SuperButton::ShowPressedLook()
{
    Canvas().Clear();
    Canvas().PaintPicture(image1_, 0, 0);
    // The pressed border goes over the hover face, and the caption is written in the dark edge
    // colour.
    DrawButtonBorder(Canvas(), border_, ButtonFaceKind::Pressed, lightEdge_, darkEdge_);
    DrawCaption(darkEdge_);
    update();
}

bool SuperButton::PointerOverButton() const
{
    // Returns false when a child widget or another window lies under the pointer.
    return QApplication::widgetAt(QCursor::pos()) == this;
}

void SuperButton::TimerTick()
{
    // Ends the hover only once the pointer has left. Stopping the timer here means the next move
    // over the button starts it again.
    if (!PointerOverButton() && hovering_) {
        timer1_.stop();
        hovering_ = false;
        ShowNormalLook();
    }
}

void SuperButton::resizeEvent(QResizeEvent*)
{
    Canvas().Resize(size());
    ButtonRender();
}

void SuperButton::mousePressEvent(QMouseEvent* event)
{
    // Any mouse button shows the pressed look, before MouseDown is sent.
    ShowPressedLook();
    KeyCodes::MouseArgs a = KeyCodes::MouseArgsOf(*event);
    emit MouseDown(a.button, a.shift, a.x, a.y);
}

void SuperButton::mouseMoveEvent(QMouseEvent* event)
{
    KeyCodes::MouseArgs a = KeyCodes::MouseArgsOf(*event);
    // Button 0 means no button is held. The hover starts once per entry, together with the timer.
    if (a.button == 0 && !hovering_) {
        timer1_.start();
        hovering_ = true;
        ShowHoverLook();
    }
    emit MouseMove(a.button, a.shift, a.x, a.y);
}

void SuperButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    // The test is strict, so a release on pixel 0 or beyond the far edges neither restores the
    // hover face nor sends MouseUp.
    if (pos.x() > 0 && pos.x() < width() && pos.y() > 0 && pos.y() < height()) {
        Canvas().PaintPicture(image1_, 0, 0);
        DrawCaption(White);
        update();
        KeyCodes::MouseArgs a = KeyCodes::MouseArgsOf(*event);
        emit MouseUp(a.button, a.shift, a.x, a.y);
    }
    // The toolkit's click: a left release over the button's shape, except the release that
    // ends a double click.
    const bool endsDoubleClick = releaseEndsDoubleClick_;
    releaseEndsDoubleClick_ = false;
    const QPoint point = pos.toPoint();
    // An empty mask means no shape was set, so the whole rectangle counts.
    const bool overShape = rect().contains(point) && (mask().isEmpty() || mask().contains(point));
    if (event->button() == Qt::LeftButton && overShape && !endsDoubleClick)
        emit Click();
}

void SuperButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // With either flag, the press is replayed, so the second click shows the pressed look and its
    // release clicks. Otherwise the flag makes that release send no Click.
    if (clicksOnEveryPress_ || countsEveryClick_)
        mousePressEvent(event);
    else
        releaseEndsDoubleClick_ = true;
    emit DblClick();
}

void SuperButton::keyPressEvent(QKeyEvent* event)
{
    KeyCodes::KeyArgs k = KeyCodes::KeyArgsOf(*event);
    emit KeyDown(k.keyCode, k.shift);
    // Zero means the key has no character, so no KeyPress is sent and the key's meaning is not
    // checked.
    int16_t keyAscii = KeyCodes::CharacterKeyOf(*event);
    if (keyAscii == 0)
        return;
    emit KeyPress(keyAscii);
    switch (ButtonKeys::Of(*event)) {
    case ButtonKeys::Meaning::Press:
        // countsEveryClick_ plays no part here: it does not make repeats click.
        if (HeldKeys::Repeats(*event) && !clicksOnEveryPress_)
            return;
        // What the click starts may be a long job; it runs once the key has been handled.
        PendingEvents::RunUnheld(this, [this] { emit Click(); });
        return;
    case ButtonKeys::Meaning::Refuse:
        ProgramPrompt::TellRefused();
        return;
    case ButtonKeys::Meaning::PassOn:
        // An ignored key event goes on to the parent widget.
        event->ignore();
        return;
    case ButtonKeys::Meaning::Other: return;
    }
}

void SuperButton::keyReleaseEvent(QKeyEvent* event)
{
    KeyCodes::KeyArgs k = KeyCodes::KeyArgsOf(*event);
    emit KeyUp(k.keyCode, k.shift);
}

void SuperButton::focusInEvent(QFocusEvent*)
{
    // Focus gives the hover look; while hovering, that look is already shown.
    if (!hovering_)
        ShowHoverLook();
}

void SuperButton::focusOutEvent(QFocusEvent*)
{
    ShowNormalLook();
}
