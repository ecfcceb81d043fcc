/*
 * Follows the watched widget's presses, moves and releases to know which mouse buttons are held
 * and where the pointer last was. When the widget's window is blocked, it sends a synthesized
 * release for each held button. Install gives the filter the widget as QObject parent, so Qt
 * deletes it with the widget.
 */
#include "widgets/ReleaseOnBlock.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace marlo {

ReleaseOnBlock::ReleaseOnBlock(QWidget &widget) : QObject(&widget), m_widget(widget)
{
    widget.installEventFilter(this);
}

void ReleaseOnBlock::Install(QWidget &widget)
{
    new ReleaseOnBlock(widget);
}

bool ReleaseOnBlock::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        m_held |= mouse->button();
        m_at = mouse->position();
        break;
    }
    case QEvent::MouseMove:
        m_at = static_cast<QMouseEvent *>(event)->position();
        break;
    case QEvent::MouseButtonRelease:
        m_held &= ~static_cast<QMouseEvent *>(event)->button();
        break;
    case QEvent::WindowBlocked: {
        // Cleared first: the releases handed over here pass this filter too.
        Qt::MouseButtons held = std::exchange(m_held, Qt::NoButton);
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (!(held & button))
                continue;
            held &= ~button;
            // Each release sits at the last pointer position seen, in widget coordinates, with its
            // global position mapped from it. It carries the buttons still held after it, as a
            // real release would: with left and right held, the left release reports right as
            // held.
            QMouseEvent release(QEvent::MouseButtonRelease, m_at, m_widget.mapToGlobal(m_at), button, held,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(&m_widget, &release);
        }
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace marlo
