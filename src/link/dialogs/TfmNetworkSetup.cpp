/*
 * Builds the ID and IPv4 address dialog in code and moves values between its five number boxes and
 * a NetworkSetupHost. Each showing reloads the four address boxes and every caption from the host.
 * A digits-only validator limits typing, and leaving a box clamps its value into range and selects
 * its text. Set checks the ID against 1..250 and, while no link is connected, packs the address
 * boxes into one 32-bit value; it hands the results to the host before accepting. Exit, Esc and
 * the close box restore the ID box from the host and dismiss the dialog.
 */
#include "link/dialogs/TfmNetworkSetup.h"

#include "link/dialogs/DialogKeys.h"
#include "link/dialogs/NetworkSetupHost.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace marlo {

namespace {

const QColor kDisabledColour(0xC0, 0xC0, 0xC0);

QLineEdit *makeNumberEdit(QWidget *parent, const QString &name, const QString &text)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setMaxLength(3);
    // Up to three digits and nothing else, so a box holds 0..999 or is empty; the clamping helpers
    // bring 256..999 and an empty box back into range.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), edit));
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Enter in an edit must not also press a button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

TfmNetworkSetup::TfmNetworkSetup(NetworkSetupHost &host, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_host(host)
{
    setObjectName(QStringLiteral("fmNetworkSetup"));
    setWindowTitle(QStringLiteral("Setting ID and IP"));
    setFixedSize(280, 220);

    m_gbIdSetting = new QGroupBox(QStringLiteral("ID Number Setting "), this);
    m_gbIdSetting->setObjectName(QStringLiteral("gbIdSetting"));
    m_gbIdSetting->setGeometry(12, 8, 256, 62);
    m_lbMessage = new QLabel(QStringLiteral("Number  :"), m_gbIdSetting);
    m_lbMessage->setObjectName(QStringLiteral("lbMessage"));
    m_lbMessage->setGeometry(14, 26, 110, 22);
    m_edId = makeNumberEdit(m_gbIdSetting, QStringLiteral("edId"), QStringLiteral("1"));
    m_edId->setGeometry(130, 26, 60, 22);

    m_gbIpSetting = new QGroupBox(QStringLiteral("IP Address Setting "), this);
    m_gbIpSetting->setObjectName(QStringLiteral("gbIpSetting"));
    m_gbIpSetting->setGeometry(12, 78, 256, 62);
    const QString starts[4] = {QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"),
                               QStringLiteral("101")};
    for (int i = 0; i < 4; ++i) {
        m_edIp[i] = makeNumberEdit(m_gbIpSetting, QStringLiteral("edIp%1").arg(i + 1), starts[i]);
        // Boxes sit 60 pixels apart at x 14, 74, 134 and 194; each dot sits 10 pixels left of the
        // box it precedes, in the gap between the two boxes.
        m_edIp[i]->setGeometry(14 + i * 60, 26, 46, 22);
        if (i > 0) {
            auto *dot = new QLabel(QStringLiteral("."), m_gbIpSetting);
            dot->setGeometry(14 + i * 60 - 10, 26, 8, 22);
            dot->setAlignment(Qt::AlignCenter);
        }
    }

    // Automatic addressing is never offered: both choices stay hidden and the
    // manual one stays checked.
    m_rbManualSetting = new QRadioButton(QStringLiteral("Manual Setting"), this);
    m_rbManualSetting->setObjectName(QStringLiteral("rbManualSetting"));
    m_rbManualSetting->setChecked(true);
    m_rbManualSetting->setVisible(false);
    m_rbAutoSetting = new QRadioButton(QStringLiteral("Auto Setting"), this);
    m_rbAutoSetting->setObjectName(QStringLiteral("rbAutoSetting"));
    m_rbAutoSetting->setVisible(false);

    m_bnSet = makeButton(this, QStringLiteral("bnSet"), QStringLiteral("Set"));
    m_bnSet->setGeometry(40, 164, 90, 32);
    m_bnExit = makeButton(this, QStringLiteral("bnExit"), QStringLiteral("Exit"));
    m_bnExit->setGeometry(150, 164, 90, 32);

    connect(m_bnSet, &QPushButton::clicked, this, &TfmNetworkSetup::bnSetClick);
    connect(m_bnExit, &QPushButton::clicked, this, &TfmNetworkSetup::bnExitClick);
    RouteEnterKeys(*this);

    QLineEdit *edits[5] = {m_edId, m_edIp[0], m_edIp[1], m_edIp[2], m_edIp[3]};
    for (QLineEdit *edit : edits) {
        const bool isId = edit == m_edId;
        // The filter selects a box's text when it gains focus or is clicked, so typing replaces
        // the old value.
        edit->installEventFilter(this);
        // Leaving a box or pressing Enter in it clamps the text; isId is fixed per box, so the ID
        // follows the 1..250 rule and the octets follow 0..255.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, isId] { clampAndSelect(edit, isId); });
    }
}

// Works on the text, so an in-range entry comes back unchanged, leading zeros included: "300"
// gives "250", "" and "0" give "1", and "007" stays "007".
QString TfmNetworkSetup::ClampIdText(const QString &text)
{
    const int value = text.toInt();
    if (value > 250)
        return QStringLiteral("250");
    if (value <= 0)
        return QStringLiteral("1");
    return text;
}

QString TfmNetworkSetup::ClampOctetText(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("0");
    // "07" stays "07"; bnSetClick later reads it as 7.
    return text.toInt() > 255 ? QStringLiteral("255") : text;
}

void TfmNetworkSetup::clampAndSelect(QLineEdit *edit, bool isId)
{
    const QString clamped = isId ? ClampIdText(edit->text()) : ClampOctetText(edit->text());
    // setText clears the edit's undo history, so it is skipped when nothing changed.
    if (clamped != edit->text())
        edit->setText(clamped);
    edit->selectAll();
}

bool TfmNetworkSetup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease) {
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    }
    return QDialog::eventFilter(watched, event);
}

void TfmNetworkSetup::setEditsEnabled(bool enabled)
{
    QLineEdit *edits[5] = {m_edId, m_edIp[0], m_edIp[1], m_edIp[2], m_edIp[3]};
    for (QLineEdit *edit : edits) {
        edit->setEnabled(enabled);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, enabled ? this->palette().color(QPalette::Base) : kDisabledColour);
        // The values stay readable on the grey of a locked box.
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
        edit->setPalette(palette);
    }
}

void TfmNetworkSetup::PrepareForShow(bool online)
{
    // Disabling the address group also disables the four boxes inside it. The ID box sits in the
    // other group, so setEditsEnabled locks it and greys all five.
    m_gbIpSetting->setEnabled(!online);
    m_rbManualSetting->setEnabled(!online);
    m_rbAutoSetting->setEnabled(!online);
    // The automatic choice is never checked, so the boxes end up editable exactly when offline.
    setEditsEnabled(!(m_rbAutoSetting->isChecked() || online));
}

void TfmNetworkSetup::showEvent(QShowEvent *event)
{
    const quint32 ip = m_host.GetDeviceIp();
    for (int i = 0; i < 4; ++i)
        m_edIp[i]->setText(QString::number((ip >> (24 - 8 * i)) & 0xFF));
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_SET_NETWORK")));
    m_gbIdSetting->setTitle(m_host.GetLanguageText(QStringLiteral("SID_INPUT_ID")));
    m_lbMessage->setText(m_host.GetLanguageText(QStringLiteral("SID_NUMBER")));
    m_gbIpSetting->setTitle(m_host.GetLanguageText(QStringLiteral("SID_IP_ADDRESS")));
    m_rbManualSetting->setText(m_host.GetLanguageText(QStringLiteral("SID_MANU_NETWORK")));
    m_rbAutoSetting->setText(m_host.GetLanguageText(QStringLiteral("SID_AUTO_NETWORK")));
    m_bnSet->setText(m_host.GetLanguageText(QStringLiteral("SID_SET")));
    m_bnExit->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT")));
    QDialog::showEvent(event);
}

void TfmNetworkSetup::bnSetClick()
{
    bool closing = false;
    bool isNumber = false;
    // An empty box fails toInt and leaves isNumber false; "007" passes as 7.
    const int id = m_edId->text().toInt(&isNumber);
    if (!isNumber || id < 1 || id > 250) {
        m_host.ShowInformation(QStringLiteral("SID_ID_NUMBER_ERROR"));
        // A rejected ID is replaced by the host's current one. Unless the address below is
        // applied, the dialog stays open.
        m_edId->setText(QString::number(m_host.GetDeviceId()));
    } else {
        m_host.SetDeviceId(id);
        closing = true;
    }

    if (m_rbManualSetting->isChecked() && !m_host.IsConnected()) {
        quint32 ip = 0;
        for (QLineEdit *edit : m_edIp) {
            const QString octet = ClampOctetText(edit->text());
            edit->setText(octet);
            // Each clamped octet is shifted in from the right: 192, 168, 1 and 101 pack to
            // 0xC0A80165, the layout that showEvent unpacks.
            ip = (ip << 8) | quint32(octet.toUInt());
        }
        m_host.ApplyDeviceIp(ip);
        closing = true;
    }

    if (closing) {
        // The automatic choice is hidden and unchecked, so this passes 0.
        m_host.SetAutoIp(m_rbAutoSetting->isChecked() ? 1 : 0);
        accept();
    }
}

void TfmNetworkSetup::bnExitClick()
{
    m_edId->setText(QString::number(m_host.GetDeviceId()));
    // Calls the base class by name, because reject() is overridden to come here and an unqualified
    // call would loop.
    QDialog::reject();
}

void TfmNetworkSetup::reject()
{
    // Esc and the title-bar close box both land here, so they restore the ID box the same way Exit
    // does.
    bnExitClick();
}

} // namespace marlo
