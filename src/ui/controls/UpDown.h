#pragma once
// An up-down (`ud` controls). Its changing event carries the new value before
// Position changes and may refuse it. It is raised by the arrows (also past
// either end, with the value beyond the end, which the handlers check) and
// by a different Position set by code; never for the current Position.
#include <QAbstractSpinBox>

namespace marlo {

class UpDown : public QAbstractSpinBox
{
    Q_OBJECT
public:
    UpDown(QWidget *parent, const QString &name, int min, int max, int tag = 0);

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Position() const { return m_position; }
    // Raises changingEx(newValue) unless it equals Position; Position takes
    // the value (clamped to Min..Max) unless a handler refused it.
    void SetPosition(int position);
    void SetRange(int min, int max);

    void stepBy(int steps) override;

signals:
    // `allow` starts true; a handler sets it false to refuse the change.
    void changingEx(marlo::UpDown *sender, int newValue, bool *allow);

protected:
    StepEnabled stepEnabled() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    void request(int newValue);

    int m_min = 0;
    int m_max = 0;
    int m_position = 0;
};

} // namespace marlo
