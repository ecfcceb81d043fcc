#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

namespace marlo {

class DialogHost;

// Copies all processing of one channel into another of its kind. It stays
// open for more copies and keeps its picks between showings.
class TfmCopy : public QDialog
{
    Q_OBJECT
public:
    explicit TfmCopy(DialogHost &host, QWidget *parent = nullptr);

    // Both copy buttons: Tag 0 copies between the inputs, Tag 1 between the
    // outputs.
    void bnInChCopyClick(QObject *sender);
    void bnExitClick() { done(QDialog::Accepted); }
    void reject() override { bnExitClick(); }

    QComboBox *cbInSource() const { return m_cbInSource; }
    QComboBox *cbInDestination() const { return m_cbInDestination; }
    QComboBox *cbOutSource() const { return m_cbOutSource; }
    QComboBox *cbOutDestination() const { return m_cbOutDestination; }
    QPushButton *bnInChCopy() const { return m_bnInChCopy; }
    QPushButton *bnOutChCopy() const { return m_bnOutChCopy; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    DialogHost &m_host;
    QComboBox *m_cbInSource;
    QComboBox *m_cbInDestination;
    QComboBox *m_cbOutSource;
    QComboBox *m_cbOutDestination;
    QPushButton *m_bnInChCopy;
    QPushButton *m_bnOutChCopy;
    QPushButton *m_bnExit;
};

} // namespace marlo
