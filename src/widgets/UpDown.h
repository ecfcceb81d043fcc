#pragma once
// An up-down (`ud` controls). Its changing event carries the new value before
// Position changes and may refuse it. It is raised by the arrows (also past
// either end, with the value beyond the end, which the handlers check) and
// by a different Position set by code; never for the current Position.
// Only the two arrows are shown: the value lives in a value box beside it.
#include <QAbstractSpinBox>
#include <QTimer>

namespace marlo {

class UpDown : public QAbstractSpinBox
{
    Q_OBJECT
    // Screen readers read and write the value through this property; a
    // write takes the SetPosition path, changing event included.
    Q_PROPERTY(int value READ Position WRITE SetPosition NOTIFY valueChanged)
    Q_PROPERTY(int minimum READ Min)
    Q_PROPERTY(int maximum READ Max)
public:
    UpDown(QWidget *parent, const QString &name, int min, int max, int tag = 0);

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Position() const { return m_position; }
    // Raises changingEx(newValue) unless it equals Position; Position takes
    // the value (clamped to Min..Max) unless a handler refused it.
    void SetPosition(int position);
    // Pulls Position into the new range silently.
    void SetRange(int min, int max);

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // `allow` starts true; a handler sets it false to refuse the change.
    void changingEx(marlo::UpDown *sender, int newValue, bool *allow);
    // After Position changed (for accessibility; the editors use changingEx).
    void valueChanged(int position);

protected:
    StepEnabled stepEnabled() const override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void request(int newValue);
    // The held arrow let go, however the press ended: no more repeats.
    void endPress();

    int m_min = 0;
    int m_max = 0;
    int m_position = 0;
    int m_pressed = 0; // +1 up arrow held, -1 down arrow held
    int m_wheelRemainder = 0;
    QTimer m_repeat;
};

} // namespace marlo
