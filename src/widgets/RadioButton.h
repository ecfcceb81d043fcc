#pragma once
// A radio button (`rb` controls): its click is raised by the user and also
// when code checks a button that was not checked.
#include <QRadioButton>

namespace marlo {

class RadioButton : public QRadioButton
{
    Q_OBJECT
public:
    RadioButton(QWidget *parent, const QString &name, const QString &caption = {}, int tag = 0);

    bool Checked() const { return isChecked(); }
    // Raises clickedRadio when the button was not checked before (as does
    // setChecked(true) of the base class).
    void SetChecked(bool checked);

signals:
    void clickedRadio(marlo::RadioButton *sender);
};

} // namespace marlo
