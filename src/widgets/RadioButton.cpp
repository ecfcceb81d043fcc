#include "widgets/RadioButton.h"

#include "widgets/ControlTags.h"
#include "widgets/Theme.h"

namespace marlo {

RadioButton::RadioButton(QWidget *parent, const QString &name, const QString &caption, int tag)
    : QRadioButton(caption, parent)
{
    setObjectName(name);
    SetTag(this, tag);
    setFont(theme::UiFont());
    // Every way of checking a button that was not checked (a click, the
    // arrow keys within the group, an accessibility action, code) raises the
    // click once; a click on the checked one changes nothing and raises none.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            emit clickedRadio(this);
    });
}

void RadioButton::SetChecked(bool checked)
{
    setChecked(checked);
}

} // namespace marlo
