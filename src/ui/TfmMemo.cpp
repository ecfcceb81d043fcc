/*
 * A modeless, sizeable window with a text box and a Clear button under it. Callers write into the
 * box through Memo(). The window is centred on its first showing only. resizeEvent does all the
 * placing, so the box grows with the window while the button keeps a fixed size.
 */
#include "TfmMemo.h"

#include "widgets/DialogButton.h"

#include <QPlainTextEdit>

namespace marlo {

namespace {

// Used both when the button is made and in resizeEvent, so the two always agree on the button's
// height.
constexpr int ButtonHeight = 30;
constexpr int Margin = 8;

} // namespace

TfmMemo::TfmMemo(QWidget *parent) : QDialog(parent, kSizeableDialogFlags)
{
    setObjectName(QStringLiteral("fmMemo"));
    setWindowTitle(QStringLiteral("Message List"));
    setModal(false);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo"));
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setPlainText(QStringLiteral("Memo"));
    m_bnClearMemo = MakeDialogButton(this, QStringLiteral("bnClearMemo"), QRect(0, 0, 90, ButtonHeight));
    m_bnClearMemo->setText(QStringLiteral("Clear"));
    connect(m_bnClearMemo, &QPushButton::clicked, this, &TfmMemo::bnClearMemoClick);
    RouteEnterKeys(*this);
    setMinimumSize(160, 160);
    resize(250, 453);
}

void TfmMemo::showEvent(QShowEvent *event)
{
    // Centred on its first showing; afterwards it stays where the user put it.
    if (!m_placed) {
        CentreOnScreen(*this);
        m_placed = true;
    }
    QDialog::showEvent(event);
}

void TfmMemo::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The list takes the window; the button stays centred below it.
    m_memo->setGeometry(Margin, Margin, width() - 2 * Margin, height() - 3 * Margin - ButtonHeight);
    // For the 90-wide button in a 250-wide window: x = (250 - 90) / 2 = 80.
    m_bnClearMemo->move((width() - m_bnClearMemo->width()) / 2, height() - Margin - ButtonHeight);
}

void TfmMemo::bnClearMemoClick()
{
    m_memo->clear();
}

} // namespace marlo
