#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace marlo {

class NetworkSetupHost;

// The device ID and address dialog: sets the ID that addresses every request
// (1 to 250 here) and, while not connected, the processor's IPv4 address.
class TfmNetworkSetup : public QDialog
{
    Q_OBJECT
public:
    explicit TfmNetworkSetup(NetworkSetupHost &host, QWidget *parent = nullptr);

    // Runs before every showing: while online the ID and the address are
    // read-only and drawn grey.
    void PrepareForShow(bool online);

    void bnSetClick();
    void bnExitClick();

    QLineEdit *edId() const { return m_edId; }
    QLineEdit *edIp(int i) const { return m_edIp[i]; }

    // A typed ID above 250 becomes 250, 0 or an empty box becomes 1.
    static QString ClampIdText(const QString &text);
    // A typed octet above 255 becomes 255, an empty box 0.
    static QString ClampOctetText(const QString &text);

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clampAndSelect(QLineEdit *edit, bool isId);
    void setEditsEnabled(bool enabled);

    NetworkSetupHost &m_host;
    QGroupBox *m_gbIdSetting;
    QGroupBox *m_gbIpSetting;
    QLabel *m_lbMessage;
    QLineEdit *m_edId;
    QLineEdit *m_edIp[4];
    QRadioButton *m_rbManualSetting;
    QRadioButton *m_rbAutoSetting;
    QPushButton *m_bnSet;
    QPushButton *m_bnExit;
};

} // namespace marlo
