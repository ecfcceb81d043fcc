/*
 * Checks the ID/IP setup dialog and the connect dialog against fakes. The setup dialog clamps
 * typed ID and octet text and applies the ID on Set. It applies the address only while the host is
 * not connected, and it locks its edits when shown online. The connect dialog mirrors scan
 * progress, turns its three buttons into signals and reads its captions again each time it is
 * shown.
 */
#include "RecordingNetworkHost.h"
#include "ScriptedRunner.h"
#include "link/dialogs/TfmNetwork.h"
#include "link/dialogs/TfmNetworkSetup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace marlo;
using marlo::test::RecordingNetworkHost;

namespace {

TEST(NetworkSetup, TypedValuesAreClampedWhenTheBoxIsLeft)
{
    struct Case
    {
        const char *typed;
        const char *id;
        const char *octet;
    };
    // An ID runs from 1 to 250 and an octet from 0 to 255, and empty text becomes the lowest
    // value. So "251" is clamped to "250" as an ID but kept as an octet, and "" gives "1" and "0".
    const Case cases[] = {
        {"0", "1", "0"},     {"", "1", "0"},       {"999", "250", "255"}, {"250", "250", "250"},
        {"251", "250", "251"}, {"256", "250", "255"}, {"300", "250", "255"}, {"7", "7", "7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(TfmNetworkSetup::ClampIdText(c.typed), c.id);
        EXPECT_EQ(TfmNetworkSetup::ClampOctetText(c.typed), c.octet);
    }

    RecordingNetworkHost host;
    TfmNetworkSetup dialog(host);
    dialog.show();
    // Only digits get in.
    dialog.edId()->clear();
    // The edit takes digits only, so "a9-9.9x" leaves "999". Return finishes editing, and the
    // clamp turns it into "250".
    QTest::keyClicks(dialog.edId(), "a9-9.9x");
    EXPECT_EQ(dialog.edId()->text(), "999");
    QTest::keyClick(dialog.edId(), Qt::Key_Return);
    EXPECT_EQ(dialog.edId()->text(), "250");
    dialog.edIp(2)->setText("300");
    // setText does not emit editingFinished, so the signal is emitted by hand to run the clamp.
    emit dialog.edIp(2)->editingFinished();
    EXPECT_EQ(dialog.edIp(2)->text(), "255");
}

TEST(NetworkSetup, SetAppliesTheIdAndWhileNotConnectedTheAddress)
{
    struct Case
    {
        const char *name;
        bool connected;
        const char *id;
        QStringList octets;
        QStringList calls;
        bool closes;
        const char *idAfter;
    };
    // A bad or empty ID shows the error and puts the host's ID back. Offline, the address is still
    // applied and the dialog closes; connected, it stays open. Octets are clamped again at Set, so
    // "999" goes out as 255 and an empty octet as 0.
    const Case cases[] = {
        {"valid, offline", false, "7", {"10", "0", "0", "7"}, {"id:7", "ip:10.0.0.7", "auto:0"}, true, "7"},
        {"valid, connected", true, "9", {"10", "0", "0", "7"}, {"id:9", "auto:0"}, true, "9"},
        {"251, offline", false, "251", {"192", "168", "1", "101"},
         {"info:SID_ID_NUMBER_ERROR", "ip:192.168.1.101", "auto:0"}, true, "1"},
        {"251, connected", true, "251", {"192", "168", "1", "101"}, {"info:SID_ID_NUMBER_ERROR"}, false, "1"},
        {"empty, connected", true, "", {"192", "168", "1", "101"}, {"info:SID_ID_NUMBER_ERROR"}, false, "1"},
        {"octet typed too large", false, "1", {"999", "168", "", "101"}, {"id:1", "ip:255.168.0.101", "auto:0"}, true,
         "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingNetworkHost host;
        host.connected = c.connected;
        TfmNetworkSetup dialog(host);
        // Prepared with online false, so the edits are enabled for the typed values.
        dialog.PrepareForShow(false);
        dialog.show();
        dialog.edId()->setText(c.id);
        for (int i = 0; i < 4; ++i)
            dialog.edIp(i)->setText(c.octets[i]);
        dialog.bnSetClick();
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(dialog.isVisible(), !c.closes);
        EXPECT_EQ(dialog.edId()->text(), c.idAfter);
    }
}

TEST(NetworkSetup, ShowingFillsTheAddressAndOnlineLocksTheEdits)
{
    RecordingNetworkHost host;
    host.deviceIp = 0x0A000007;
    TfmNetworkSetup dialog(host);
    // The same dialog is shown online and then offline, so the second pass also checks that
    // PrepareForShow enables edits it had locked.
    for (bool online : {true, false}) {
        SCOPED_TRACE(online);
        dialog.PrepareForShow(online);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Setting ID/IP");
        EXPECT_EQ(dialog.edIp(0)->text(), "10");
        EXPECT_EQ(dialog.edIp(3)->text(), "7");
        EXPECT_EQ(dialog.edId()->isEnabled(), !online);
        EXPECT_EQ(dialog.edIp(1)->isEnabled(), !online);
        EXPECT_EQ(dialog.edId()->palette().color(QPalette::Base) == QColor(0xC0, 0xC0, 0xC0), online);
        // Exit (and Esc) put the current ID back and change nothing else.
        dialog.edId()->setText("42");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.edId()->text(), "1");
        EXPECT_TRUE(host.calls.isEmpty());
    }
}

TEST(ConnectDialog, ShowsWhatTheScanReportsAndOnlyItsButtonsCloseIt)
{
    LanguageTable languages = LanguageTable::builtIn();
    // Lookup reads the built-in table in whichever language is set, so changing the language
    // before a later show swaps the captions.
    struct Lookup : LanguageLookup
    {
        const LanguageTable &table;
        QString language = LanguageTable::English;
        explicit Lookup(const LanguageTable &t) : table(t) {}
        QString GetLanguageText(const QString &key) const override { return table.text(language, key); }
    } lookup(languages);
    TfmNetwork dialog(lookup);
    QStringList clicks;
    QObject::connect(&dialog, &TfmNetwork::rescanClicked, [&] { clicks << "rescan"; });
    QObject::connect(&dialog, &TfmNetwork::idClicked, [&] { clicks << "id"; });
    QObject::connect(&dialog, &TfmNetwork::demoClicked, [&] { clicks << "demo"; });

    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Connect");
    dialog.SetScanText("Scan Ethernet");
    dialog.SetStepText("1/1");
    dialog.SetProgress(1, 1);
    dialog.SetButtonsEnabled(false);
    // With its buttons disabled, the dialog ignores Escape and stays open during a scan.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.ScanText(), "Scan Ethernet");
    EXPECT_EQ(dialog.StepText(), "1/1");
    EXPECT_EQ(dialog.ProgressPosition(), 1);

    dialog.SetButtonsEnabled(true);
    // btnOK emits rescanClicked, btnId emits idClicked and btnExit emits demoClicked, in this
    // order.
    for (const char *name : {"btnOK", "btnId", "btnExit"})
        QTest::mouseClick(dialog.findChild<QWidget *>(name), Qt::LeftButton);
    EXPECT_EQ(clicks, (QStringList{"rescan", "id", "demo"}));

    // Captions follow the language at the next showing.
    dialog.hide();
    lookup.language = LanguageTable::ChineseGB;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "连接机器");
    EXPECT_EQ(dialog.findChild<QPushButton *>("btnExit")->text(), "演示模式");
}

} // namespace
