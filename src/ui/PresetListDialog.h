#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QLabel;
class QPushButton;
class QTableWidget;

namespace marlo {

class LanguageLookup;
class TfmStoreName;

// The list of presets a user picks from: one row per preset, its number and
// its name. The names are kept as a list and every row is drawn from it, so
// a name of any length in characters (GBK names are shorter in characters
// than in bytes) never moves another row.
class PresetListDialog : public QDialog
{
    Q_OBJECT
public:
    int RowCount() const { return int(m_names.size()); }
    // Rewrites the name of one row; a row outside the list is ignored.
    void SetPresetName(int row, const QString &name);
    QString PresetName(int row) const;
    // The row as the list shows it, number and name: "     U01=  Default Preset".
    QString RowText(int row) const;
    // The preset number of a row with its letter: "U05", "F00".
    QString PresetNumber(int row) const;
    bool IsStoreList() const { return m_store; }

    // The name dialog the rows open; the lists are made before it.
    void SetNameDialog(TfmStoreName *dialog) { m_nameDialog = dialog; }

    QTableWidget *vledPresetName() const { return m_vledPresetName; }
    // A row was picked: opens the name dialog for it over this list.
    void vledPresetNameSelectCell(int row);
    void bnCancelClick();
    void reject() override { bnCancelClick(); }

protected:
    // store: the 20 user presets U01..U20; recall: F00, then U01..U20.
    PresetListDialog(const LanguageLookup &language, bool store, QWidget *parent);
    void showEvent(QShowEvent *event) override;

private:
    void renderRow(int row);

    const LanguageLookup &m_language;
    bool m_store;
    QStringList m_names;
    QPointer<TfmStoreName> m_nameDialog;
    QLabel *m_lPresetSelect;
    QTableWidget *m_vledPresetName;
    QPushButton *m_bnCancel;
};

// Stores the current settings into one of the 20 user presets.
class TfmStorePreset : public PresetListDialog
{
    Q_OBJECT
public:
    explicit TfmStorePreset(const LanguageLookup &language, QWidget *parent = nullptr);
};

// Recalls the factory preset or one of the 20 user presets.
class TfmRecallPreset : public PresetListDialog
{
    Q_OBJECT
public:
    explicit TfmRecallPreset(const LanguageLookup &language, QWidget *parent = nullptr);
};

} // namespace marlo
