#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

namespace marlo {

class DialogHost;
class PresetListDialog;

// The name of the picked preset, over the list it was picked from: in store
// mode the user edits it and OK stores the settings under it; in recall mode
// it is only shown and OK recalls the preset.
class TfmStoreName : public QDialog
{
    Q_OBJECT
public:
    explicit TfmStoreName(DialogHost &host, QWidget *parent = nullptr);

    // Shows the name as plain text without its trailing blanks and CRs.
    void SetEditName(const QString &name);
    void SetPresetIndex(int index) { FPresetIndex = index; }
    // 1 store, 0 recall.
    void SetStoreMode(int mode) { FStoreMode = mode; }
    // The preset number with its separator: "U05 : ".
    void SetTitle(const QString &title);
    // Shows this dialog without waiting, over `list`, which stays modal: only
    // a window of the modal list can take input while it runs. Every pick
    // comes here, also one while the dialog is already open.
    void ShowOver(PresetListDialog &list);
    // Store mode: the name box has the focus and its whole text selected, so
    // that typing replaces the picked name; recall mode: the box is disabled.
    // At every pick: a dialog already open gets no second show event, and a
    // new name in the box leaves the caret at its end.
    void FormActivate();

    void btnOKClick();
    void bnCancelClick();
    void reject() override { bnCancelClick(); }

    int PresetIndex() const { return FPresetIndex; }
    int StoreMode() const { return FStoreMode; }
    QLineEdit *edName() const { return m_edName; }
    QLabel *lTitle() const { return m_lTitle; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The list this dialog was opened over, closed with it.
    void closeList();

    DialogHost &m_host;
    int FPresetIndex = 0;
    int FStoreMode = 1;
    QPointer<PresetListDialog> m_list;
    QLabel *m_lTitle;
    QLabel *m_lblPresetName;
    QLineEdit *m_edName;
    QPushButton *m_btnOK;
    QPushButton *m_bnCancel;
};

} // namespace marlo
