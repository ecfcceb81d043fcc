#pragma once
// A combo box (`rzc` controls): raises picked only on a user's choice (not on
// ItemIndex set by code) and ignores the mouse wheel.
#include "curves/controls/ArrowComboBox.h"

namespace marlo {

class ComboBox : public ArrowComboBox
{
    Q_OBJECT
public:
    ComboBox(QWidget *parent, const QString &name, const QStringList &items = {}, int itemIndex = -1,
             int tag = 0);

    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }

signals:
    void picked(marlo::ComboBox *sender, int index);

protected:
    void wheelEvent(QWheelEvent *event) override;
    // The drop-down arrow in the theme's caption colour.
    QColor arrowColor() const override;
};

} // namespace marlo
