#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace marlo {

class LanguageLookup;

// The editor's name, its version and one line on what it talks to.
class TfmAbout : public QDialog
{
    Q_OBJECT
public:
    // The third line of the box.
    static QString Remark();

    explicit TfmAbout(const LanguageLookup &language, QWidget *parent = nullptr);

    void btnOKClick() { done(QDialog::Accepted); }
    void reject() override { btnOKClick(); }

    QLabel *Line(int index) const { return m_lines[index]; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    const LanguageLookup &m_language;
    QLabel *m_lines[3];
    QPushButton *m_btnOK;
};

} // namespace marlo
