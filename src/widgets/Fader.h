#pragma once
// A vertical fader (`is` controls): Max at the top. Its change event is
// raised synchronously by every Position asked for that differs from the
// current one, also one set by code, and also when the asked value is then
// clamped back onto the current Position (the editors rely on a fader asked
// beyond its end sending its value again). Asking for the current Position
// raises nothing. Mouse, keyboard, wheel and accessibility input take the
// same path as SetPosition: arrows step by 1, PageUp/PageDown and a click in
// the groove by the page size, Home goes to the top (Max), End to the bottom.
#include <QAbstractSlider>

namespace marlo {

class Fader : public QAbstractSlider
{
    Q_OBJECT
public:
    Fader(QWidget *parent, const QString &name, int min, int max, int tag = 0, int pageSize = 10);

    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Position() const { return m_position; }
    // Clamps into Min..Max; raises changed() when `position` differs from
    // the current Position, even if the clamped value equals it.
    void SetPosition(int position);
    void SetRange(int min, int max);

signals:
    // The change event; Position() already holds the new value.
    void changed(marlo::Fader *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void sliderChange(SliderChange change) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

public:
    QSize sizeHint() const override;
    // Where the cap is drawn; public so that tests and layouts can aim at it.
    QRect capRect() const;
    QRect grooveRect() const;
    // The cap's centre line for a Position, and the Position for a pixel row.
    int positionToPixel(int position) const;
    int pixelToPosition(int y) const;

private:
    void syncSlider();
    // The drag let go, however the press ended.
    void endDrag();
    int capHeight() const;

    int m_position = 0;
    bool m_settingFromCode = false;
    int m_dragOffset = 0;
    bool m_dragging = false;
    int m_wheelRemainder = 0;
};

} // namespace marlo
