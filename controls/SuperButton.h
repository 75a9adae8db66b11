#pragma once
// The push button of all three programs: a vertical gradient face with one of four border
// styles, a lighter face while hovered or focused, a pressed look while a mouse button is
// held, and a bold white caption. A disabled button keeps its normal face (windows use them
// as coloured labels).
#include "controls/ButtonFace.h"
#include "controls/PointerControl.h"
#include "controls/ProgramFont.h"
#include "controls/PropertyBag.h"

#include <QFont>
#include <QTimer>
#include <cstdint>


class SuperButton : public PointerControl {
    Q_OBJECT
public:
    explicit SuperButton(QWidget* parent = nullptr, ProgramFont programFont = {});

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    uint32_t BackColor() const { return backColor_; }
    void SetBackColor(uint32_t colour);
    int Border() const { return border_; }
    void SetBorder(int32_t border);
    uint32_t RenderColor() const { return renderColor_; }
    void SetRenderColor(uint32_t colour);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled);
    int FontSize() const;
    void SetFontSize(double points);

    // Renders both faces at once.
    virtual void ButtonRender();

    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // State the looks depend on, for hosts and tests.
    bool Hovering() const { return hovering_; }
    bool TimerRunning() const { return timer1_.isActive(); }
    QPoint CaptionPos() const { return QPoint(captionX_, captionY_); }
    QRgb LightEdgeColor() const { return lightEdge_; }
    QRgb DarkEdgeColor() const { return darkEdge_; }
    const QFont& SurfaceFont() const { return font_; }

    // Space, Return and Enter click the focused button (ButtonKeys), and the characters it
    // refuses sound through the program's prompt (ProgramPrompt). A key held on it clicks it
    // once, as a command acts once, and the second click of a double click is DblClick alone.
    // A button whose every press types or counts, such as a calculator's figure key or a
    // month stepper, clicks on every press: on each repeat of a held key, and on both clicks
    // of a double click, since a figure clicked quickly is a figure meant.
    void SetClicksOnEveryPress(bool clicks) { clicksOnEveryPress_ = clicks; }
    // A button whose every press does something but whose held key acts once, such as a sign,
    // a percent or an operator key, clicks on both clicks of a double click, not on repeats.
    void SetCountsEveryClick(bool counts) { countsEveryClick_ = counts; }

    // One tick of the hover timer: ends the hover look once the pointer is elsewhere.
    void TimerTick();

signals:
    void DblClick();

protected:
    // Whether the window under the pointer is this button; variants and tests replace it.
    virtual bool PointerOverButton() const;

    virtual void ShowNormalLook();
    virtual void ShowHoverLook();
    virtual void ShowPressedLook();
    // Writes the caption in `colour` wherever a look shows it; variants lay it out their own way.
    virtual void DrawCaption(QRgb colour);
    const QImage& HoverFace() const { return image1_; }

    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PaintGradient(const ButtonGradient& gradient);

    ProgramFont programFont_;
    QString caption_;
    uint32_t backColor_ = 0xC0E0FF;
    uint32_t renderColor_ = 0xC0C0C0;
    ControlColour::Parts renderParts_{0xC0, 0xC0, 0xC0};
    int16_t border_ = 0;
    int16_t captionX_ = 0;
    int16_t captionY_ = 0;
    QRgb lightEdge_ = 0;
    QRgb darkEdge_ = 0;
    bool hovering_ = false;
    bool releaseEndsDoubleClick_ = false;
    bool clicksOnEveryPress_ = false;
    bool countsEveryClick_ = false;
    QTimer timer1_;
    QImage image1_;
    QFont font_;
};
