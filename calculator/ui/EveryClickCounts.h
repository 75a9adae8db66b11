#pragma once
// A button whose every press does something (+/-, %, an operator key, a row's operator) takes
// the second click of a double click as one more press: the toolkit reports that click as a
// double click, not as a press, and the button would drop it, so that +/- clicked twice quickly
// leaves the number negated. Keys held down still act once: a repeat is no press.
#include <QObject>

class QWidget;

class EveryClickCounts : public QObject {
public:
    explicit EveryClickCounts(QObject* parent) : QObject(parent) {}
    // `button` takes each click of a double click as a press of its own.
    void Watch(QWidget& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
