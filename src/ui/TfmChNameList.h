#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace marlo {

class DialogHost;

// The six channel names at once; OK sends the ones the user changed.
class TfmChNameList : public QDialog
{
    Q_OBJECT
public:
    explicit TfmChNameList(DialogHost &host, QWidget *parent = nullptr);

    void btnOKClick();
    void btnCancelClick() { done(QDialog::Rejected); }
    void reject() override { btnCancelClick(); }

    // "edMatrixChName" + the channel's suffix.
    QLineEdit *NameEdit(int channel) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    DialogHost &m_host;
    QPushButton *m_btnOK;
    QPushButton *m_btnCancel;
};

} // namespace marlo
