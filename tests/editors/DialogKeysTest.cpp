// Enter in every dialog: it presses the button that has the focus; in an edit
// box or with no button focused it is the dialog's OK, where the dialog has
// one. Space presses the focused button as Enter does.

#include "PresetListDialog.h"
#include "RecordingDialogHost.h"
#include "RecordingLockHost.h"
#include "RecordingNetworkHost.h"
#include "TfmAbout.h"
#include "TfmChNameList.h"
#include "TfmChannelName.h"
#include "TfmCopy.h"
#include "TfmExit.h"
#include "TfmFactory.h"
#include "TfmInformation.h"
#include "TfmLockPassWord.h"
#include "TfmLockSetup.h"
#include "TfmMemo.h"
#include "TfmPeqRst.h"
#include "TfmStoreName.h"
#include "TfmTest.h"
#include "link/dialogs/TfmHidData.h"
#include "link/dialogs/TfmNetwork.h"
#include "link/dialogs/TfmNetworkSetup.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace marlo;
using namespace marlo::test;

namespace {

// One dialog, opened as its caller opens it, with everything it reports to.
struct KeyRig
{
    // Presses Return, Enter, keypad Enter and, on push buttons, Space in each dialog with a chosen
    // widget focused or with nothing focused, then compares what the dialog reported. `KeyRig`
    // holds one dialog through a shared owner and gathers calls from three recording hosts and
    // from its own list; an optional `look` callback adds what only the widgets show. `actions`
    // then adds "closed" if the dialog is hidden. Each `Open` builds a dialog as its caller does
    // and stores it in the rig. A fresh rig is opened for every key, so an earlier press never
    // carries into the next.
    RecordingDialogHost host;
    RecordingLockHost lock;
    RecordingNetworkHost network;
    // What the dialogs report other than through a host: resets, quit flags,
    // the scan dialog's buttons, cleared lists.
    QStringList calls;
    // Keeps the built object alive as long as the rig. For the name dialogs this is the list,
    // while `dialog` points at the name dialog made with the list as its second argument.
    std::shared_ptr<QObject> owner;
    QDialog *dialog = nullptr;
    // Adds to `calls` what only the dialog's widgets show.
    std::function<void(KeyRig &)> look;

    // Takes ownership, shows the dialog and returns it by reference, so a caller can go on to set
    // up the dialog in the same expression.
    template <typename Dialog>
    Dialog &own(Dialog *made)
    {
        owner.reset(made);
        dialog = made;
        made->show();
        return *made;
    }

    // The order is fixed: host calls, then lock, network and the rig's own calls, and "closed"
    // last, so the expected lists must follow that order.
    QStringList actions()
    {
        if (look)
            look(*this);
        QStringList all = host.calls + lock.calls + network.calls + calls;
        if (!dialog->isVisible())
            all << "closed";
        return all;
    }
};

using Open = std::function<void(KeyRig &)>;

// The name dialog over its list, opened by a pick of row `row`.
Open NameDialog(bool store, int row)
{
    // Clicking column 1 of the row opens the name dialog as a pick in the list would. The
    // static_cast gives both branches of the conditional one common type.
    return [store, row](KeyRig &rig) {
        PresetListDialog *list = store ? static_cast<PresetListDialog *>(new TfmStorePreset(rig.host))
                                       : new TfmRecallPreset(rig.host);
        rig.owner.reset(list);
        auto *names = new TfmStoreName(rig.host, list);
        list->SetNameDialog(names);
        list->show();
        emit list->vledPresetName()->cellClicked(row, 1);
        rig.dialog = names;
    };
}

// The current cell is set to row 2, so Enter in the list picks that row. `look` reports the pick
// only if the name dialog actually came up.
const Open StoreList = [](KeyRig &rig) {
    auto &list = rig.own(new TfmStorePreset(rig.host));
    auto *names = new TfmStoreName(rig.host, &list);
    list.SetNameDialog(names);
    list.vledPresetName()->setCurrentCell(2, 1);
    rig.look = [names](KeyRig &r) {
        if (names->isVisible())
            r.calls << QStringLiteral("pick:%1").arg(names->PresetIndex());
    };
};

// The reset callbacks capture the rig by reference, which is safe only while the rig outlives the
// dialog it owns. Channel 2 is why the expected entry is "peq:2".
const Open PeqReset = [](KeyRig &rig) {
    TfmPeqRst::Resets resets;
    resets.ResetChannelPeq = [&rig](int channel) { rig.calls << QStringLiteral("peq:%1").arg(channel); };
    resets.ResetChannelGeq = [&rig](int code) { rig.calls << QStringLiteral("geq:%1").arg(code); };
    rig.own(new TfmPeqRst(rig.host, resets)).SetChannel(2);
};

// The quit flag reaches the test only through this signal, so it is recorded in `calls`.
const Open Exit = [](KeyRig &rig) {
    auto *dialog = new TfmExit(rig.host);
    QObject::connect(dialog, &TfmExit::quitFlagChosen,
                     [&rig](int flag) { rig.calls << QStringLiteral("quit:%1").arg(flag); });
    rig.own(dialog);
};

// Channel 3 and the name "Mid" give the expected NameOut2 entry.
const Open ChannelName = [](KeyRig &rig) {
    auto *dialog = new TfmChannelName(rig.host);
    dialog->SetChannel(3);
    dialog->SetEditName("Mid");
    rig.own(dialog);
};

// Editing row 4 to "Sub" gives the NameOut3 entry when the list is confirmed.
const Open ChannelNameList = [](KeyRig &rig) { rig.own(new TfmChNameList(rig.host)).NameEdit(4)->setText("Sub"); };

// The three buttons of this dialog report only through signals, so each one is recorded by name.
const Open Connect = [](KeyRig &rig) {
    auto *dialog = new TfmNetwork(rig.host);
    QObject::connect(dialog, &TfmNetwork::rescanClicked, [&rig] { rig.calls << "rescan"; });
    QObject::connect(dialog, &TfmNetwork::idClicked, [&rig] { rig.calls << "id"; });
    QObject::connect(dialog, &TfmNetwork::demoClicked, [&rig] { rig.calls << "demo"; });
    rig.own(dialog);
};

const Open HidData = [](KeyRig &rig) {
    auto &dialog = rig.own(new TfmHidData);
    // One line is added so that a clear is visible as the list becoming empty.
    dialog.AppendLine("10 02 00 01");
    rig.look = [&dialog](KeyRig &r) {
        if (dialog.hbHidData->count() == 0)
            r.calls << "cleared";
    };
};

const Open Memo = [](KeyRig &rig) {
    auto &dialog = rig.own(new TfmMemo);
    // Reports "cleared" whenever the memo text is empty when the actions are read.
    rig.look = [&dialog](KeyRig &r) {
        if (dialog.Memo()->toPlainText().isEmpty())
            r.calls << "cleared";
    };
};

// The member pointer chooses which of the rig's recording hosts the dialog is built with.
template <typename Dialog, typename Host>
Open Plain(Host KeyRig::*host)
{
    return [host](KeyRig &rig) { rig.own(new Dialog(rig.*host)); };
}

const QString StoreU05 = "store:4:44656661756c7420507265736574"; // "Default Preset"
const QString NameOut2 = "name:3:4d69640000000000";              // "Mid"
const QString NameOut3 = "name:4:5375620000000000";              // "Sub"

// Every case is run for each Enter key, and for Space too when the focus target is a push button.
TEST(DialogKeys, EnterPressesTheFocusedButtonElseOkAndSpacePressesTheFocusedButton)
{
    struct Case
    {
        const char *dialog;
        Open open;
        // The widget given the focus by its object name; empty: none.
        const char *focus;
        QStringList actions;
    };
    const Case cases[] = {
        {"store name", NameDialog(true, 4), "btnOK", {StoreU05, "closed"}},
        {"store name", NameDialog(true, 4), "bnCancel", {"closed"}},
        {"store name", NameDialog(true, 4), "edName", {StoreU05, "closed"}},
        {"store name", NameDialog(true, 4), "", {StoreU05, "closed"}},
        {"recall name", NameDialog(false, 3), "btnOK", {"recall:3", "closed"}},
        {"recall name", NameDialog(false, 3), "bnCancel", {"closed"}},
        {"recall name", NameDialog(false, 3), "", {"recall:3", "closed"}},
        {"store list", StoreList, "bnCancel", {"closed"}},
        {"store list", StoreList, "vledPresetName", {"pick:2"}},
        {"equaliser reset", PeqReset, "btnOK", {"peq:2", "closed"}},
        {"equaliser reset", PeqReset, "btnCancel", {"closed"}},
        {"equaliser reset", PeqReset, "", {"peq:2", "closed"}},
        {"exit", Exit, "btnOK", {"quit:1"}},
        {"exit", Exit, "btnCancel", {"quit:0", "closed"}},
        {"exit", Exit, "", {"quit:1"}},
        {"factory reset", Plain<TfmFactory>(&KeyRig::host), "btnOK", {"factory", "closed"}},
        {"factory reset", Plain<TfmFactory>(&KeyRig::host), "bnCancel", {"closed"}},
        {"factory reset", Plain<TfmFactory>(&KeyRig::host), "", {}},
        {"about", Plain<TfmAbout>(&KeyRig::host), "btnOK", {"closed"}},
        {"about", Plain<TfmAbout>(&KeyRig::host), "", {}},
        {"information", Plain<TfmInformation>(&KeyRig::host), "btnOK", {"closed"}},
        {"information", Plain<TfmInformation>(&KeyRig::host), "", {"closed"}},
        {"copy", Plain<TfmCopy>(&KeyRig::host), "bnInChCopy", {"copy:0>1:refresh"}},
        {"copy", Plain<TfmCopy>(&KeyRig::host), "bnOutChCopy", {"copy:2>3:refresh"}},
        {"copy", Plain<TfmCopy>(&KeyRig::host), "bnExit", {"closed"}},
        {"copy", Plain<TfmCopy>(&KeyRig::host), "cbOutSource", {}},
        {"test signal", Plain<TfmTest>(&KeyRig::host), "bnExit", {"closed"}},
        {"test signal", Plain<TfmTest>(&KeyRig::host), "", {}},
        {"channel name", ChannelName, "btnOK", {NameOut2, "closed"}},
        {"channel name", ChannelName, "bnCancel", {"closed"}},
        {"channel name", ChannelName, "edName", {NameOut2, "closed"}},
        {"channel name list", ChannelNameList, "btnOK", {NameOut3, "closed"}},
        {"channel name list", ChannelNameList, "btnCancel", {"closed"}},
        {"channel name list", ChannelNameList, "edMatrixChNameInA", {NameOut3, "closed"}},
        {"lock setup", Plain<TfmLockSetup>(&KeyRig::lock), "btnOK", {"setlock:1234"}},
        {"lock setup", Plain<TfmLockSetup>(&KeyRig::lock), "btnExit", {"closed"}},
        {"lock setup", Plain<TfmLockSetup>(&KeyRig::lock), "edName", {"setlock:1234"}},
        {"unlock", Plain<TfmLockPassWord>(&KeyRig::lock), "btnOK", {"submit:****"}},
        {"unlock", Plain<TfmLockPassWord>(&KeyRig::lock), "bnCancel", {"close", "closed"}},
        {"unlock", Plain<TfmLockPassWord>(&KeyRig::lock), "edName", {"submit:****"}},
        {"connect", Connect, "btnOK", {"rescan"}},
        {"connect", Connect, "btnId", {"id"}},
        {"connect", Connect, "btnExit", {"demo"}},
        {"connect", Connect, "", {}},
        {"ID and address", Plain<TfmNetworkSetup>(&KeyRig::network), "bnSet",
         {"id:1", "ip:192.168.1.101", "auto:0", "closed"}},
        {"ID and address", Plain<TfmNetworkSetup>(&KeyRig::network), "bnExit", {"closed"}},
        // Enter in a box only puts its value in range.
        {"ID and address", Plain<TfmNetworkSetup>(&KeyRig::network), "edIp1", {}},
        {"traffic monitor", HidData, "bnClear", {"cleared"}},
        {"message list", Memo, "bnClearMemo", {"cleared"}},
    };
    struct Key
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Three spellings of Enter, including the keypad key with its modifier, all of which must act
    // the same way.
    const Key enters[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"Enter", Qt::Key_Enter, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    };
    const Key space = {"Space", Qt::Key_Space, Qt::NoModifier};
    for (const Case &c : cases) {
        std::vector<Key> keys(std::begin(enters), std::end(enters));
        // A throwaway rig is opened only to find the type of the focus widget. The keys themselves
        // are sent to fresh rigs.
        KeyRig probe;
        c.open(probe);
        if (qobject_cast<QPushButton *>(probe.dialog->findChild<QWidget *>(c.focus)))
            keys.push_back(space);
        for (const Key &key : keys) {
            SCOPED_TRACE(std::string(c.dialog) + ", focus on " + (*c.focus ? c.focus : "nothing") + ", " + key.name);
            // A new rig per key, so a dialog closed or changed by one key does not affect the
            // next.
            KeyRig rig;
            c.open(rig);
            ASSERT_TRUE(rig.dialog->isVisible());
            QWidget *target = rig.dialog;
            if (*c.focus) {
                target = rig.dialog->findChild<QWidget *>(c.focus);
                ASSERT_TRUE(target);
                target->setFocus(Qt::TabFocusReason);
                // Fails early if the widget could not take the focus, rather than sending the key
                // to the wrong widget.
                ASSERT_EQ(rig.dialog->focusWidget(), target);
            } else if (QWidget *focused = rig.dialog->focusWidget()) {
                // With no focus named, any widget that has the focus loses it, so the key reaches
                // a dialog with nothing focused.
                focused->clearFocus();
            }
            // The key goes to the focused widget, or to the dialog itself when nothing is focused.
            QTest::keyClick(target, key.key, key.modifiers);
            EXPECT_EQ(rig.actions(), c.actions);
        }
    }
}

} // namespace
