#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace marlo {

class LanguageLookup;

// Asks whether to quit.  OK confirms and asks the main window to close again;
// Cancel leaves the editor running.
class TfmExit : public QDialog
{
    Q_OBJECT
public:
    explicit TfmExit(const LanguageLookup &language, QWidget *parent = nullptr);

    void btnOKClick();
    void btnExitClick();
    void reject() override { btnExitClick(); }

signals:
    // The handler sets the quit flag to the value and, for 1, closes the main window.
    void quitFlagChosen(int flag);

protected:
    void showEvent(QShowEvent *event) override;

private:
    const LanguageLookup &m_language;
    QLabel *m_lbExit;
    QPushButton *m_btnOK;
    QPushButton *m_btnCancel;
};

} // namespace marlo
