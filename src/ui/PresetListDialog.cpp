/*
 * Shows the store or recall list of presets in a read-only grid and hands a picked row to the
 * shared name dialog, which is set after construction. Names live in m_names, and renderRow
 * rebuilds a grid row from it, so SetPresetName only has to change one entry. Captions are read
 * from the language lookup each time the list is shown. The two subclasses differ only in the
 * store flag and their object names.
 */
#include "PresetListDialog.h"

#include "TfmStoreName.h"
#include "link/dialogs/LanguageLookup.h"
#include "widgets/DialogButton.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace marlo {

namespace {

constexpr int UserPresetCount = 20;
// The dialog's width; the label and the grid leave 12 pixels on each side.
constexpr int ListWidth = 330;
constexpr int RowHeight = 21;
constexpr int HeaderHeight = 24;
// Room for the 21 rows of the recall list without a scroll bar.
constexpr int TableHeight = HeaderHeight + 21 * RowHeight + 4;

const QString DefaultPresetName = QStringLiteral("Default Preset");

} // namespace

PresetListDialog::PresetListDialog(const LanguageLookup &language, bool store, QWidget *parent)
    : QDialog(parent, kSystemMenuDialogFlags), m_language(language), m_store(store)
{
    // The recall list has one row more, F00 at row 0, so its user presets sit one row lower than
    // in the store list.
    const int rows = store ? UserPresetCount : UserPresetCount + 1;
    // Every row starts with the default name, so renderRow below has an entry to read for each
    // row.
    for (int row = 0; row < rows; ++row)
        m_names << DefaultPresetName;

    // 36 pixels above the grid for the label and 58 below it for the cancel button: 36 + 469 + 58
    // = 563 pixels high.
    setFixedSize(ListWidth, 36 + TableHeight + 58);
    m_lPresetSelect = new QLabel(this);
    m_lPresetSelect->setObjectName(QStringLiteral("lPresetSelect"));
    m_lPresetSelect->setGeometry(12, 8, ListWidth - 24, 22);

    m_vledPresetName = new QTableWidget(rows, 2, this);
    m_vledPresetName->setObjectName(QStringLiteral("vledPresetName"));
    m_vledPresetName->setGeometry(12, 36, ListWidth - 24, TableHeight);
    m_vledPresetName->verticalHeader()->hide();
    m_vledPresetName->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_vledPresetName->verticalHeader()->setDefaultSectionSize(RowHeight);
    m_vledPresetName->horizontalHeader()->setFixedHeight(HeaderHeight);
    m_vledPresetName->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_vledPresetName->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_vledPresetName->setColumnWidth(0, 96);
    // Cells are never edited in place; a name changes only through the name dialog.
    m_vledPresetName->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vledPresetName->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_vledPresetName->setSelectionMode(QAbstractItemView::SingleSelection);
    m_vledPresetName->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_vledPresetName->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (int row = 0; row < rows; ++row)
        renderRow(row);
    // A pick is a click or Enter on a row. The current cell is not a pick: Qt
    // sets one when the grid takes the focus as the list opens.
    connect(m_vledPresetName, &QTableWidget::cellClicked, this,
            [this](int row, int) { vledPresetNameSelectCell(row); });
    connect(m_vledPresetName, &QTableWidget::cellActivated, this,
            [this](int row, int) { vledPresetNameSelectCell(row); });

    // Centred under the grid: x = (330 - 100) / 2 = 115, y = 563 - 44 = 519.
    m_bnCancel = MakeDialogButton(this, QStringLiteral("bnCancel"),
                                  QRect((ListWidth - 100) / 2, height() - 44, 100, 32));
    connect(m_bnCancel, &QPushButton::clicked, this, &PresetListDialog::bnCancelClick);
    RouteEnterKeys(*this);
}

void PresetListDialog::showEvent(QShowEvent *event)
{
    const QString title =
        m_language.GetLanguageText(m_store ? QStringLiteral("SID_SAVE_PRESET") : QStringLiteral("SID_RECALL_PRESET"));
    setWindowTitle(title);
    m_lPresetSelect->setText(title);
    m_bnCancel->setText(m_language.GetLanguageText(QStringLiteral("SID_CANCEL")));
    m_vledPresetName->setHorizontalHeaderLabels({m_language.GetLanguageText(QStringLiteral("SID_PST_NUM")),
                                                 m_language.GetLanguageText(QStringLiteral("SID_PST_NAME"))});
    // Texts are read on every show, so a language switched while the list was hidden appears the
    // next time it opens.
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

QString PresetListDialog::PresetNumber(int row) const
{
    if (m_store)
        return QStringLiteral("U%1").arg(row + 1, 2, 10, QLatin1Char('0'));
    // Store row 4 and recall row 5 both give U05; recall row 0 gives F00.
    return row == 0 ? QStringLiteral("F00") : QStringLiteral("U%1").arg(row, 2, 10, QLatin1Char('0'));
}

void PresetListDialog::SetPresetName(int row, const QString &name)
{
    if (row < 0 || row >= RowCount())
        return;
    m_names[row] = name;
    renderRow(row);
}

QString PresetListDialog::PresetName(int row) const
{
    return row >= 0 && row < RowCount() ? m_names[row] : QString();
}

QString PresetListDialog::RowText(int row) const
{
    if (row < 0 || row >= RowCount())
        return {};
    return QStringLiteral("     ") + PresetNumber(row) + QStringLiteral("=  ") + m_names[row];
}

void PresetListDialog::renderRow(int row)
{
    auto cell = [this, row](int column, const QString &text) {
        // An item is made on the first render of its cell; after that only its text changes.
        QTableWidgetItem *item = m_vledPresetName->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_vledPresetName->setItem(row, column, item);
        }
        item->setText(text);
    };
    cell(0, QStringLiteral("     ") + PresetNumber(row));
    cell(1, QStringLiteral("  ") + m_names[row]);
}

void PresetListDialog::vledPresetNameSelectCell(int row)
{
    // Nothing opens before the name dialog is set, or after it is destroyed, because the QPointer
    // then reads null.
    if (!m_nameDialog || row < 0 || row >= RowCount())
        return;
    TfmStoreName &names = *m_nameDialog;
    // The name dialog gets the row's current name, the row index rather than the preset number
    // (recall row 1 is U01), a title such as "U05 : " and the mode, 1 for store and 0 for recall.
    names.SetEditName(m_names[row]);
    names.SetPresetIndex(row);
    names.SetTitle(PresetNumber(row) + QStringLiteral(" : "));
    names.SetStoreMode(m_store ? 1 : 0);
    names.ShowOver(*this);
}

void PresetListDialog::bnCancelClick()
{
    m_vledPresetName->setFocus();
    // A name dialog still open over the list goes with it.
    if (m_nameDialog && m_nameDialog->parentWidget() == this)
        m_nameDialog->hide();
    // The list closes here with Rejected. Picking a row does not close it; the name dialog opens
    // over it.
    done(QDialog::Rejected);
}

TfmStorePreset::TfmStorePreset(const LanguageLookup &language, QWidget *parent)
    : PresetListDialog(language, true, parent)
{
    // Store list: 20 rows, with U01 in row 0.
    setObjectName(QStringLiteral("fmStorePreset"));
}

TfmRecallPreset::TfmRecallPreset(const LanguageLookup &language, QWidget *parent)
    : PresetListDialog(language, false, parent)
{
    // Recall list: 21 rows, with F00 in row 0 and U01 in row 1.
    setObjectName(QStringLiteral("fmRecallPreset"));
}

} // namespace marlo
