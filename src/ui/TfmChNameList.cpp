/*
 * Edits every channel name in one dialog, with one line edit per channel: inputs in the upper
 * group, outputs in the lower. Each edit is found again later by its object name. showEvent loads
 * every edit from the host's stored names. OK encodes each edit, compares it with the stored name
 * and sends through the host only the names that differ. Each edit accepts at most
 * DeviceChannelNameLength characters.
 */
#include "TfmChNameList.h"

#include "DialogHost.h"
#include "model/Constants.h"
#include "model/DeviceText.h"
#include "model/ParameterRecords.h"
#include "widgets/ControlTags.h"
#include "widgets/DialogButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace marlo {

namespace {

constexpr int RowPitch = 34;

// The name as the image holds it, read up to its first NUL and padded with
// NUL again: bytes after a NUL are not part of the name.
QByteArray ShownName(const QByteArray &stored)
{
    return EncodeChannelName(DecodeDeviceText(stored.left(DeviceChannelNameLength)));
}

} // namespace

TfmChNameList::TfmChNameList(DialogHost &host, QWidget *parent)
    : QDialog(parent, kSystemMenuDialogFlags), m_host(host)
{
    setObjectName(QStringLiteral("fmChNameList"));
    setFixedSize(300, 350);
    auto *inputs = new QGroupBox(this);
    inputs->setObjectName(QStringLiteral("gbInChNameList"));
    // Each group is sized to its rows, 22 pixels of frame plus RowPitch per row, so the two input
    // rows give 90 pixels.
    inputs->setGeometry(16, 12, 268, 2 * RowPitch + 22);
    auto *outputs = new QGroupBox(this);
    outputs->setObjectName(QStringLiteral("gbOutChNameList"));
    // The output group starts 12 pixels below the bottom of the input group and has room for four
    // rows.
    outputs->setGeometry(16, inputs->geometry().bottom() + 12, 268, 4 * RowPitch + 22);
    for (int c = 0; c < ChannelCount; ++c) {
        QGroupBox *group = IsInputChannel(c) ? inputs : outputs;
        // Row offsets restart in each group: outputs are counted from InputCount, so the first
        // output sits at offset 14, the same as the first input.
        const int top = 14 + (IsInputChannel(c) ? c : c - InputCount) * RowPitch;
        const QString suffix = ChannelSuffix(c);
        auto *label = new QLabel(suffix, group);
        label->setObjectName(QStringLiteral("lbChNameList") + suffix);
        label->setGeometry(16, top, 60, 26);
        auto *edit = new QLineEdit(group);
        edit->setObjectName(QStringLiteral("edMatrixChName") + suffix);
        edit->setGeometry(80, top, 168, 26);
        edit->setMaxLength(DeviceChannelNameLength);
    }
    m_btnOK = MakeDialogButton(this, QStringLiteral("btnOK"), QRect(40, height() - 48, 100, 32));
    m_btnCancel = MakeDialogButton(this, QStringLiteral("btnCancel"), QRect(160, height() - 48, 100, 32));
    connect(m_btnOK, &QPushButton::clicked, this, &TfmChNameList::btnOKClick);
    connect(m_btnCancel, &QPushButton::clicked, this, &TfmChNameList::btnCancelClick);
    RouteEnterKeys(*this, m_btnOK);
}

QLineEdit *TfmChNameList::NameEdit(int channel) const
{
    // Returns null when no edit carries that name; both loops below stop at the first missing
    // edit.
    return findChild<QLineEdit *>(QStringLiteral("edMatrixChName") + ChannelSuffix(channel));
}

void TfmChNameList::showEvent(QShowEvent *event)
{
    for (int c = 0; c < ChannelCount; ++c) {
        QLineEdit *edit = NameEdit(c);
        if (!edit)
            break;
        // Only the first DeviceChannelNameLength bytes of the stored name are decoded, which
        // matches the edit's length limit.
        edit->setText(DecodeDeviceText(m_host.GetChannelName(c).left(DeviceChannelNameLength)));
    }
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_CH_NAME_LIST")));
    m_btnOK->setText(m_host.GetLanguageText(QStringLiteral("SID_SET")));
    m_btnCancel->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT")));
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TfmChNameList::btnOKClick()
{
    for (int c = 0; c < ChannelCount; ++c) {
        QLineEdit *edit = NameEdit(c);
        if (!edit)
            return;
        const QByteArray name = EncodeChannelName(edit->text());
        // A name equal to the stored one, read up to its first NUL, is skipped, so pressing OK
        // without any edits sends nothing.
        if (name == ShownName(m_host.GetChannelName(c)))
            continue;
        // The edit is rewritten from the encoded bytes, so it shows the name as it is sent rather
        // than as it was typed.
        edit->setText(DecodeDeviceText(name));
        m_host.SetChannelName(c, name);
    }
    done(QDialog::Accepted);
}

} // namespace marlo
