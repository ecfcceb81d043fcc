#pragma once
// A combo box that paints its drop-down arrow itself. A style sheet that
// dresses a combo box's drop-down area takes the platform's arrow away and
// can only give one back as a picture; this one draws a small triangle in the
// arrow's place, in the text's colour unless a subclass says otherwise.
#include <QComboBox>

namespace marlo {

class ArrowComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ArrowComboBox(QWidget *parent = nullptr) : QComboBox(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
    virtual QColor arrowColor() const;
};

} // namespace marlo
