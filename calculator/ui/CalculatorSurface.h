#pragma once
// The calculator window's client area: its grey ground and the two rounded frames drawn on
// it, Dzx around the total and MemBorder around the memory keys.
#include <QRect>
#include <QWidget>

class CalculatorSurface : public QWidget {
    Q_OBJECT
public:
    CalculatorSurface(QRect dzx, QRect memBorder, QWidget* parent = nullptr);

    QRect Dzx() const { return dzx_; }
    void SetDzxWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect dzx_;
    QRect memBorder_;
};
