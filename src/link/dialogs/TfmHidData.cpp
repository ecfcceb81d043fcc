/*
 * Builds the modeless traffic monitor: a fixed-size window with a monospaced list and a Clear
 * button, where AppendLine adds lines only while the window is shown and makes each new one the
 * current row.
 */
#include "link/dialogs/TfmHidData.h"

#include "link/dialogs/DialogKeys.h"

#include <QListWidget>
#include <QPushButton>

namespace marlo {

TfmHidData::TfmHidData(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fmHidData"));
    setWindowTitle(QStringLiteral("Hid Data"));
    setModal(false);
    setFixedSize(1022, 541);
    hbHidData = new QListWidget(this);
    hbHidData->setObjectName(QStringLiteral("hbHidData"));
    hbHidData->setGeometry(0, 0, 1014, 505);
    hbHidData->setUniformItemSizes(true);  // the list grows long; keep appends cheap
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    hbHidData->setFont(mono);
    bnClear = new QPushButton(QStringLiteral("Clear"), this);
    bnClear->setObjectName(QStringLiteral("bnClear"));
    bnClear->setGeometry(456, 511, 75, 25);
    // Kept from being a default button, as RouteEnterKeys requires.
    bnClear->setAutoDefault(false);
    connect(bnClear, &QPushButton::clicked, this, &TfmHidData::bnClearClick);
    // No ok button is passed, so Enter presses only a focused button.
    RouteEnterKeys(*this);
}

void TfmHidData::AppendLine(const QString& line) {
    // Lines that arrive while the window is hidden are dropped, not kept for later.
    if (!isVisible()) return;
    hbHidData->addItem(line);
    hbHidData->setCurrentRow(hbHidData->count() - 1);
}

void TfmHidData::bnClearClick() {
    hbHidData->clear();
}

}  // namespace marlo
