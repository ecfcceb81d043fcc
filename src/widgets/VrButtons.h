#pragma once
// The `vrb` buttons: ToggleButton (a power button: Active flips before the
// click; Active set by code raises nothing) and PushButton (a momentary
// button with a click). Both are gradient buttons, teal when active.
#include <QAbstractButton>

namespace marlo {

class ToggleButton : public QAbstractButton
{
    Q_OBJECT
public:
    ToggleButton(QWidget *parent, const QString &name, const QString &caption = {}, int tag = 0);

    bool Active() const { return m_active; }
    void SetActive(bool active);
    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    // A click from code: the handlers run, Active stays as it is.
    void Click();
    QSize sizeHint() const override;

signals:
    void clickedToggle(marlo::ToggleButton *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void nextCheckState() override;
    void checkStateSet() override;

private:
    void syncChecked();

    bool m_active = false;
    bool m_syncing = false; // our own writes of QAbstractButton's checked state
};

class PushButton : public QAbstractButton
{
    Q_OBJECT
public:
    PushButton(QWidget *parent, const QString &name, const QString &caption = {}, int tag = 0);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    void Click();
    QSize sizeHint() const override;

signals:
    void clickedPush(marlo::PushButton *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace marlo
