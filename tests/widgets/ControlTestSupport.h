/*
 * Header-only test helpers. The PrintTo overloads let gtest show QString and QStringList values as
 * text in failure messages. SendMouse, ClickAt and SendWheel build events and deliver them
 * synchronously with QApplication::sendEvent, so the control has reacted when the call returns.
 * Actions and Value return a widget's accessibility action and value interfaces, as a screen
 * reader would use them.
 */
#pragma once
// Input as the user (mouse, wheel, keys) and as a screen reader
// (accessibility actions and values) gives it to the control classes.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <QWheelEvent>
#include <QWidget>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

namespace marlo::test {

inline void SendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // A press or move reports the left button as held, and a release reports none. A move also
    // passes NoButton as the button that caused it, as real pointer moves do.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void ClickAt(QWidget *widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseButtonPress, at);
    SendMouse(widget, QEvent::MouseButtonRelease, at);
}

// Returns whether the widget accepted the wheel.
inline bool SendWheel(QWidget *widget, int deltaY, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The wheel is sent at the widget's centre with no pixel delta. A positive deltaY scrolls up,
    // and one notch is 120.
    const QPointF at = QRectF(widget->rect()).center();
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, deltaY), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(widget, &event);
    // Read after sendEvent: false means the widget ignored the wheel, so it passes on to the
    // parent.
    return event.isAccepted();
}

inline QAccessibleActionInterface *Actions(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    // Null when the widget has no accessible interface, or when that interface has no actions.
    return accessible ? accessible->actionInterface() : nullptr;
}

inline QAccessibleValueInterface *Value(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->valueInterface() : nullptr;
}

} // namespace marlo::test
