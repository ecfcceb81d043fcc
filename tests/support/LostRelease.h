#pragma once
// The ways a held press loses its release: a modal dialog takes the window
// while the button is down (Qt then hands the release to no one), or the
// release happens where the widget never sees it and the pointer comes back
// with no button held.

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace marlo::test {

// A real modal dialog over `window`, opened from the message loop and closed
// again a moment later; returns once it has closed.
inline bool OpenAndCloseModal(QWidget &window)
{
    bool closed = false;
    QTimer::singleShot(0, &window, [&window, &closed] {
        QDialog dialog(&window);
        QTimer::singleShot(20, &dialog, &QDialog::accept);
        dialog.exec();
        closed = true;
    });
    return QTest::qWaitFor([&closed] { return closed; }, 5000);
}

// A move to `at` with no button held.
inline void MoveWithoutButton(QWidget *widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace marlo::test
