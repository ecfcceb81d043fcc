#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace marlo {

class DialogHost;

// Names one channel; opened from the channel's name on the block diagram.
class TfmChannelName : public QDialog
{
    Q_OBJECT
public:
    explicit TfmChannelName(DialogHost &host, QWidget *parent = nullptr);

    // The channel being named, shown as "InA :" .. "Out4 :".
    void SetChannel(int channel);
    // Shows the name as plain text, cut to the 8 bytes a name holds, without
    // its trailing blanks and CRs.
    void SetEditName(const QString &name);

    void btnOKClick();
    void bnCancelClick() { done(QDialog::Rejected); }
    void reject() override { bnCancelClick(); }

    int Channel() const { return FChannel; }
    QLabel *lbChannel() const { return m_lbChannel; }
    QLineEdit *edName() const { return m_edName; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    DialogHost &m_host;
    int FChannel = 0;
    QLabel *m_lbChannel;
    QLabel *m_lbChannelName;
    QLineEdit *m_edName;
    QPushButton *m_btnOK;
    QPushButton *m_bnCancel;
};

} // namespace marlo
