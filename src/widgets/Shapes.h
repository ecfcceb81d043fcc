#pragma once
// The window's passive painted pieces: group boxes (`rzg`), panels (`pl`,
// `pn`), background panels (`im...Base`), rounded shapes (`sp`), delay
// handles (`imDelay`), and a paint box whose painting a page supplies
// (`pbMatrix`).
#include <QFrame>
#include <QWidget>

#include <functional>

namespace marlo {

// A group box with a caption in its top border.
class GroupBox : public QFrame
{
    Q_OBJECT
public:
    GroupBox(QWidget *parent, const QString &name, const QString &caption = {});
    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    // Height of the caption band at the top (0 without a caption); content
    // placed below it stays clear of the text.
    int CaptionHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
};

// A flat panel; `background` selects the darker backdrop look of the main
// area's four background pictures.
class Panel : public QFrame
{
    Q_OBJECT
public:
    Panel(QWidget *parent, const QString &name, bool background = false);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_background = false;
};

// A rounded rectangle behind a block-diagram cell.
class RoundedShape : public QWidget
{
    Q_OBJECT
public:
    RoundedShape(QWidget *parent, const QString &name, const QColor &fill);
    void SetFill(const QColor &fill);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
};

// The handle picture of a delay line: a 30 x 20 tab pointing down at the
// line.
class DelayHandle : public QWidget
{
    Q_OBJECT
public:
    DelayHandle(QWidget *parent, const QString &name, int tag);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A widget that paints through a function its owner gives it.
class PaintBox : public QWidget
{
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter &, const QRect &)>;
    PaintBox(QWidget *parent, const QString &name);
    void SetPainter(Painter painter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Painter m_painter;
};

} // namespace marlo
