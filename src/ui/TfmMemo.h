#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace marlo {

// A list of messages in a window of its own, shown without waiting; Clear
// empties it.
class TfmMemo : public QDialog
{
    Q_OBJECT
public:
    explicit TfmMemo(QWidget *parent = nullptr);

    void bnClearMemoClick();
    QPlainTextEdit *Memo() const { return m_memo; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPlainTextEdit *m_memo;
    QPushButton *m_bnClearMemo;
    bool m_placed = false;
};

} // namespace marlo
