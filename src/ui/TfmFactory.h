#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace marlo {

class DialogHost;

// Asks before the processor is put back to its factory settings.
class TfmFactory : public QDialog
{
    Q_OBJECT
public:
    explicit TfmFactory(DialogHost &host, QWidget *parent = nullptr);

    void btnOKClick();
    void bnCancelClick() { done(QDialog::Rejected); }
    void reject() override { bnCancelClick(); }

    QLabel *lbMessage() const { return m_lbMessage; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    DialogHost &m_host;
    QLabel *m_lbMessage;
    QPushButton *m_btnOK;
    QPushButton *m_bnCancel;
};

} // namespace marlo
