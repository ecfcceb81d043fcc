#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace marlo {

class LanguageLookup;

// The editor's message box: the caller puts a language text into lbMessage and
// shows it modally.
class TfmInformation : public QDialog
{
    Q_OBJECT
public:
    explicit TfmInformation(const LanguageLookup &language, QWidget *parent = nullptr);

    QLabel *lbMessage() const { return m_lbMessage; }
    void btnOKClick() { accept(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    const LanguageLookup &m_language;
    QLabel *m_lbMessage;
    QPushButton *m_btnOK;
};

} // namespace marlo
