#pragma once
// What the two scroll bars share: their range properties with the designer defaults, the
// stored properties, the shade palette drawn from the back colour, and the Change event.
// Each bar draws, places its thumb and steps in its own way.
#include "controls/DrawnControl.h"
#include "controls/PropertyBag.h"
#include "controls/ScrollShades.h"
#include "controls/ScrollTrack.h"

#include <QTimer>
#include <cstdint>

class ScrollBarBase : public DrawnControl {
    Q_OBJECT
public:
    explicit ScrollBarBase(QWidget* parent = nullptr);

    uint32_t BackColor() const { return backColor_; }
    void SetBackColor(uint32_t colour);  // redraws through the resize routine
    int32_t ValueMax() const { return valueMax_; }
    void SetValueMax(int32_t value);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled);
    int32_t ValueMin() const { return valueMin_; }
    void SetValueMin(int32_t value);
    int32_t ValueLargeChange() const { return largeChange_; }
    void SetValueLargeChange(int32_t value);
    int32_t ValueSmallChange() const { return smallChange_; }
    void SetValueSmallChange(int32_t value);

    // Runs the resize routine, then repaints.
    void Refresh();

    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    const ShadePalette& Shades() const { return shades_; }
    bool TimerRunning() const { return timer1_.isActive(); }

signals:
    void Change();

protected:
    virtual void ResizeRoutine() = 0;
    virtual void ValueMaxChanged() {}
    virtual void ReadMoreProperties(const PropertyBag&) {}  // read right after "Enabled"
    void TakeShades() { shades_ = ShadesOf(backColor_); }
    ScrollRange Range() const { return ScrollRange{m_Value, valueMin_, valueMax_, smallChange_, largeChange_}; }
    void resizeEvent(QResizeEvent* event) override;

    int32_t m_Value = 0;
    int32_t valueMin_ = 0;
    int32_t valueMax_ = 100;
    int32_t largeChange_ = 5;
    int32_t smallChange_ = 1;
    uint32_t backColor_ = 0xFFFFFF;
    ShadePalette shades_{};
    QTimer timer1_;
};
