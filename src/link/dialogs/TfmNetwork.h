#pragma once

#include "link/dialogs/LanguageLookup.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace marlo {

// The connect dialog as the user sees it.  The scan itself (its steps, their
// timers and the links they open) belongs to the main window's link session;
// this dialog shows what is being tried and hands the three buttons back.
class TfmNetwork : public QDialog
{
    Q_OBJECT
public:
    explicit TfmNetwork(const LanguageLookup &language, QWidget *parent = nullptr);

    // "Scan USB", a port name, "No Device found.", "Link Broken", ...
    void SetScanText(const QString &text);
    // "2/5", or empty.
    void SetStepText(const QString &text);
    void SetProgress(int maximum, int position);
    void SetButtonsEnabled(bool enabled);

    QString ScanText() const;
    QString StepText() const;
    int ProgressMaximum() const;
    int ProgressPosition() const;
    bool ButtonsEnabled() const;

    // The dialog has no close box: it closes only through its buttons or when
    // the scan succeeds, never by Esc.
    void reject() override {}

signals:
    void rescanClicked();
    void idClicked();
    void demoClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const LanguageLookup &m_language;
    QLabel *m_lblScan;
    QLabel *m_lblDeviceID;
    QProgressBar *m_pbScan;
    QPushButton *m_btnOK;
    QPushButton *m_btnId;
    QPushButton *m_btnExit;
};

} // namespace marlo
