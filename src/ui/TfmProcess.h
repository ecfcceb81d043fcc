#pragma once

#include <QDialog>

class QProgressBar;
class QStatusBar;

namespace marlo {

class LanguageLookup;

// The progress dialog of the transfers: a bar and one status text.  Only the
// transfer that showed it closes it; the user cannot.
class TfmProcess : public QDialog
{
    Q_OBJECT
public:
    explicit TfmProcess(const LanguageLookup &language, QWidget *parent = nullptr);

    void SetMax(int maximum);
    void SetPosition(int position);
    void SetStatusText(const QString &text);
    int Max() const;
    int Position() const;
    QString StatusText() const;

    // Ends a modal showing; on a hidden dialog nothing happens.
    void CloseDialog();

    void reject() override {}

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateColour();

    const LanguageLookup &m_language;
    QProgressBar *m_progressBar;
    QStatusBar *m_statusBar;
    QString m_statusText;
    int m_colourLevel = -1;
};

} // namespace marlo
