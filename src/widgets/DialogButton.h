#pragma once

#include "link/dialogs/DialogKeys.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace marlo {

// A dialog button that is never a default button: which button Enter presses
// is decided by the focus alone (RouteEnterKeys), and Qt would press a
// default button besides.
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

// A fixed frame with the system menu and its close box; the close box runs
// the dialog's own leave handler (its reject()).
inline constexpr Qt::WindowFlags kSystemMenuDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint;

// A frame the user can size, maximise and close.
inline constexpr Qt::WindowFlags kSizeableDialogFlags =
    kSystemMenuDialogFlags | Qt::WindowMinMaxButtonsHint;

// Places a dialog in the middle of the screen its parent window is on (the
// primary screen without one), whatever the size it has now.
inline void CentreOnScreen(QWidget &dialog)
{
    QScreen *screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog.move(frame.topLeft());
}

} // namespace marlo
