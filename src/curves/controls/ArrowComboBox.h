#pragma once
// A combo box that paints its drop-down arrow itself. A style sheet that
// dresses a combo box's drop-down area takes the platform's arrow away and
// can only give one back as a picture; this one draws a small triangle in the
// arrow's place, in the text's colour unless a subclass says otherwise.
//
// It also builds its drop-down list when the list is first opened: Qt builds
// it at the first font or style change just to hand it the new look, which
// for the many lists of hidden pages is most of their cost at start-up.
#include <QComboBox>

namespace marlo {

class ArrowComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ArrowComboBox(QWidget *parent = nullptr) : QComboBox(parent) {}

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    virtual QColor arrowColor() const;

private:
    bool popupBuilt() const;
    void applyHeldChanges();

    bool m_shownOnce = false;
    bool m_heldStyleChange = false;
    bool m_heldFontChange = false;
};

} // namespace marlo
