#pragma once

#include <QPushButton>

namespace marlo {

// A dialog button that Enter in an edit never presses: the dialogs wire Enter
// to their OK handler themselves, and a default button would run it twice.
// A dialog without an edit field makes its OK the default instead.
inline QPushButton *MakeDialogButton(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(geometry);
    return button;
}

// The frame of the editor's small dialogs: a title but no title-bar buttons.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

} // namespace marlo
