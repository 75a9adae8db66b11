/*
 * Grab converts to 32-bit RGB so that pixel values carry full alpha and compare directly with qRgb
 * colours such as Grey builds. The mouse helpers hand events straight to one widget through
 * sendEvent, with no window system in between.
 */
#pragma once
// Small helpers the control tests share: colour levels of grabbed pixels and synthetic input.
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <QApplication>
#include <QRgb>

inline QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QRgb Grey(int level)
{
    return qRgb(level, level, level);
}

inline void SendMouse(QWidget& widget, QEvent::Type type, QPointF pos, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    // The global point comes from the widget's own mapping, so handlers reading either coordinate
    // see the same spot.
    QMouseEvent event(type, pos, widget.mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

inline void Press(QWidget& w, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(w, QEvent::MouseButtonPress, pos, button, button);
}

inline void Release(QWidget& w, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    // A release reports no buttons still held, as after a real click ends.
    SendMouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

inline void Move(QWidget& w, QPointF pos, Qt::MouseButtons held = Qt::NoButton)
{
    SendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}
