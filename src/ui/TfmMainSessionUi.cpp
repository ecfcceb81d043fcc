// The main window as the link session sees it: every call names a dialog or
// a control of the window and does no more than show or set it.

#include "SaveFileDialog.h"
#include "TfmInformation.h"
#include "TfmLockPassWord.h"
#include "TfmMain.h"
#include "TfmProcess.h"
#include "link/dialogs/ModalRunner.h"
#include "link/dialogs/TfmHidData.h"
#include "link/dialogs/TfmNetwork.h"
#include "model/DeviceText.h"
#include "widgets/BmpButton.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>

namespace marlo {

void TfmMain::ShowMessage(const QString &key)
{
    // Never a modal box inside the caller (often a reply handler): the box
    // opens on the next turn of the message loop.
    QTimer::singleShot(0, this, [this, key] { ShowInformation(key); });
}

void TfmMain::ShowMessageDetail(const QString &key, const QString &detail)
{
    QTimer::singleShot(0, this, [this, key, detail] {
        m_fmInformation->lbMessage()->setText(GetLanguageText(key) + QLatin1Char('\n') + detail);
        ShowModal(*m_fmInformation);
    });
}

void TfmMain::ShowMessageThen(const QString &key, std::function<void()> dismissed)
{
    QTimer::singleShot(0, this, [this, key, dismissed = std::move(dismissed)] {
        ShowInformation(key);  // returns once the box is closed
        dismissed();
    });
}

void TfmMain::ShowReadError(const QString &text)
{
    QTimer::singleShot(0, this, [this, text] { ShowMessageBox(this, text); });
}

// ---- progress dialog ---------------------------------------------------------

void TfmMain::SetProgressStatus(const QString &key)
{
    m_fmProcess->SetStatusText(key.isEmpty() ? QString() : GetLanguageText(key));
}

void TfmMain::SetProgressMax(int maximum) { m_fmProcess->SetMax(maximum); }
void TfmMain::SetProgressPosition(int position) { m_fmProcess->SetPosition(position); }
void TfmMain::ShowProgressModal() { ShowModal(*m_fmProcess); }
void TfmMain::ShowProgress() { m_fmProcess->show(); }
void TfmMain::HideProgress() { m_fmProcess->hide(); }
void TfmMain::CloseProgress() { m_fmProcess->CloseDialog(); }

// ---- connect-scan dialog -------------------------------------------------------

void TfmMain::ShowScanDialog() { ShowModal(*m_fmNetwork); }

void TfmMain::CloseScanDialog()
{
    if (m_fmNetwork->isVisible())
        m_fmNetwork->done(QDialog::Accepted);
}

void TfmMain::HideScanDialog() { m_fmNetwork->hide(); }
bool TfmMain::IsScanDialogVisible() const { return m_fmNetwork->isVisible(); }
void TfmMain::SetScanText(const QString &text) { m_fmNetwork->SetScanText(text); }
void TfmMain::SetScanStepText(const QString &text) { m_fmNetwork->SetStepText(text); }
void TfmMain::SetScanProgress(int position, int maximum) { m_fmNetwork->SetProgress(maximum, position); }
void TfmMain::SetScanButtonsEnabled(bool enabled) { m_fmNetwork->SetButtonsEnabled(enabled); }
void TfmMain::ShowNetworkSetup() { NetworkSetupClick(); }

// ---- link controls of the main window ----------------------------------------

void TfmMain::SetLinkButtonCaption(const QString &key) { m_rzbMenuLink->SetCaption(GetLanguageText(key)); }

void TfmMain::SetConnectMenuCaption(const QString &key)
{
    m_items.value(QStringLiteral("Connected"))->setText(GetLanguageText(key));
}

void TfmMain::SetLinkControlsEnabled(bool enabled)
{
    m_rzbMenuLink->setEnabled(enabled);
    m_items.value(QStringLiteral("Connect"))->setEnabled(enabled);
}

void TfmMain::SetLinkButtonDown(bool down) { m_rzbMenuLink->SetDown(down); }
void TfmMain::SetInterfaceLabel(const QString &text) { m_lbConInterface->setText(text); }
void TfmMain::RestoreWindowCaption() { setWindowTitle(WindowCaption()); }
void TfmMain::SetMainWindowEnabled(bool enabled) { setEnabled(enabled); }

void TfmMain::FocusMainWindow()
{
    raise();
    activateWindow();
}

void TfmMain::SetDeviceIdLabel(const QString &text) { m_lbShowIdNumber->setText(text); }

void TfmMain::SetPresetLabels(const QString &number, const QString &name)
{
    m_lbPstNum->setText(number);
    m_lbPstName->setText(name);
}

void TfmMain::SetStatusText(const QString &text) { m_lbStatus->setText(text); }
QString TfmMain::StatusText() const { return m_lbStatus->text(); }
bool TfmMain::IsMainWindowVisible() const { return isVisible(); }

// ---- operation lock ------------------------------------------------------------

void TfmMain::ShowUnlockDialog() { ShowModal(*m_fmLockPassWord); }
void TfmMain::SetPassReplyState(quint8 result) { m_fmLockPassWord->SetReplyState(result); }

// ---- presets and controls ----------------------------------------------------

void TfmMain::PresetStored(int index, const QByteArray &name)
{
    // Only a store the processor has completed renames the rows.
    const QString text = DecodeDeviceText(name);
    SetPresetName(PresetList::Recall, index + 1, text);
    SetPresetName(PresetList::Store, index, text);
}

// ---- file dialogs ------------------------------------------------------------------

namespace {

enum FileDialogKind { OpenPreset, SavePreset, OpenUnit, SaveUnit };

struct FileDialogForm
{
    const char *name;
    const char *filter;
    bool save;
};

// Indexed by FileDialogKind.
constexpr FileDialogForm FileDialogForms[] = {
    {"odOpenPreset", "*.prs", false},
    {"sdSavePreset", "*.prs", true},
    {"odOpenUnit", "*.unt", false},
    {"sdSaveUnit", "*.unt", true},
};

} // namespace

QFileDialog *TfmMain::fileDialog(int kind)
{
    QFileDialog *&dialog = m_fileDialogs.at(std::size_t(kind));
    if (dialog)
        return dialog;
    // Each file dialog lists and sniffs its folder as it is built: that waits
    // for the dialog's first use instead of slowing down every start.
    const FileDialogForm &form = FileDialogForms[kind];
    const QString suffix = QString::fromLatin1(form.filter + 2);
    if (form.save) {
        dialog = new SaveFileDialog(this, QLatin1Char('.') + suffix);
    } else {
        dialog = new QFileDialog(this);
        // Qt's own dialog: it runs through the modal runner like every other.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    dialog->setObjectName(QString::fromLatin1(form.name));
    dialog->setNameFilter(QString::fromLatin1(form.filter));
    dialog->setDefaultSuffix(suffix);
    // Built together at start-up, the dialogs all started in one folder; Qt
    // starts a dialog built later where another one was last used. The first
    // one built picks the folder they all start in.
    if (m_fileDialogFolder.isEmpty())
        m_fileDialogFolder = dialog->directory().absolutePath();
    else
        dialog->setDirectory(m_fileDialogFolder);
    return dialog;
}

QString TfmMain::askFileName(QFileDialog *dialog)
{
    if (ShowModal(*dialog) != QDialog::Accepted)
        return {};
    // A save dialog answers with the file it asked about, extension included.
    if (auto *save = qobject_cast<SaveFileDialog *>(dialog))
        return save->ChosenFile();
    const QStringList files = dialog->selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

QString TfmMain::GetOpenPresetFileName() { return askFileName(fileDialog(OpenPreset)); }

QString TfmMain::GetSavePresetFileName()
{
    // Each preset save starts from an empty name; the unit save offers the last.
    auto *dialog = static_cast<SaveFileDialog *>(fileDialog(SavePreset));
    dialog->ClearFileName();
    return askFileName(dialog);
}

QString TfmMain::GetOpenUnitFileName() { return askFileName(fileDialog(OpenUnit)); }
QString TfmMain::GetSaveUnitFileName() { return askFileName(fileDialog(SaveUnit)); }

// ---- traffic monitor -------------------------------------------------------------

bool TfmMain::IsTrafficMonitorVisible() const { return m_fmHidData->isVisible(); }
void TfmMain::AppendTrafficLine(const QString &line) { m_fmHidData->AppendLine(line); }

} // namespace marlo
