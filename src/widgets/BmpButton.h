#pragma once
// A bitmap button (`rzb` controls and the page buttons).
// - GroupIndex 0: a plain push button; Down is never latched.
// - GroupIndex with AllowAllUp: a latching toggle; a click flips Down first.
// - GroupIndex without AllowAllUp: one of many among the buttons of the same
//   GroupIndex under the same parent; a click sets it Down first (a Down one
//   stays Down) and releases the others.
// Down set by code raises no click; SetDown(true) releases the group's
// others; a one-of-many button that is Down stays Down when code sets it up.
// Click() is a click from code: it runs the click handlers without touching
// Down (never QAbstractButton::click()). Accessibility Press/Toggle takes the
// path of a mouse click.
#include <QAbstractButton>

namespace marlo {

class BmpButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Look { Plain, Mute, Amber, Teal, Page };

    BmpButton(QWidget *parent, const QString &name, const QString &caption = {}, int tag = 0,
              int groupIndex = 0, bool allowAllUp = false, Look look = Look::Plain);

    bool Down() const { return m_down; }
    void SetDown(bool down);
    bool AllowAllUp() const { return m_allowAllUp; }
    void SetAllowAllUp(bool allowAllUp);
    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    QString Hint() const { return toolTip(); }
    void SetHint(const QString &hint) { setToolTip(hint); }
    // Caption font colour (the page buttons: lime for the page shown).
    void SetCaptionColor(const QColor &colour);
    QColor CaptionColor() const { return m_captionColor; }
    Look look() const { return m_look; }

    // A click from code: the handlers run, Down stays as it is.
    void Click();
    // Releases every button of `group` under `parent`, one-of-many too (the
    // places where a band button is explicitly let go).
    static void ReleaseGroup(QWidget *parent, int group);

    QSize sizeHint() const override;

signals:
    void clickedButton(marlo::BmpButton *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void nextCheckState() override;
    void checkStateSet() override;
    bool event(QEvent *event) override;

private:
    void userClick();
    void applyDown(bool down);
    void syncCheckable();
    void syncChecked();
    QColor downFill() const;

    bool m_down = false;
    bool m_allowAllUp = false;
    Look m_look = Look::Plain;
    QColor m_captionColor;
    bool m_syncing = false; // our own writes of QAbstractButton's checked state
};

} // namespace marlo
