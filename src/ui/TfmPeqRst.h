#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace marlo {

class LanguageLookup;

// Asks before an equaliser is reset. The caller sets the code first: 0..5
// the parametric equaliser of that channel, 6 and 7 the graphic equaliser
// of InA and InB. OK runs that reset; Cancel, Esc and closing the window
// leave everything as it was.
class TfmPeqRst : public QDialog
{
    Q_OBJECT
public:
    // The two resets the dialog runs, by code.
    struct Resets
    {
        std::function<void(int channel)> ResetChannelPeq;
        std::function<void(int code)> ResetChannelGeq;
    };

    TfmPeqRst(const LanguageLookup &language, Resets resets, QWidget *parent = nullptr);

    void SetChannel(int code) { m_code = code; }
    int Channel() const { return m_code; }

    void btnOKClick();
    void btnExitClick() { done(QDialog::Rejected); }
    void reject() override { btnExitClick(); }
    // The captions in the current language (each showing fetches them).
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const LanguageLookup &m_language;
    Resets m_resets;
    int m_code = 0;
    QLabel *m_lbReset;
    QPushButton *m_btnOK;
    QPushButton *m_btnCancel;
};

} // namespace marlo
