// Runs through netns-run: checks the namespace the editor's end-to-end tests
// rely on, with the fake processor on the editor's default address.

#include "support/FakeProcessor.h"
#include "support/FakeTcpServer.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QTcpSocket>
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

using namespace marlo;

namespace {


} // namespace

// Interface names are compared as a whole list, so any interface besides the loopback fails. The
// processor address only has to appear on one of them.
TEST(NetworkNamespace, HoldsOnlyLoopbackWithTheProcessorAddress)
{
    QStringList names;
    bool hasProcessorAddress = false;
    for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
        names.append(nic.name());
        for (const QNetworkAddressEntry& entry : nic.addressEntries())
            hasProcessorAddress |= entry.ip() == QHostAddress("192.168.1.101");
    }
    EXPECT_EQ(names, QStringList{"lo"});
    EXPECT_TRUE(hasProcessorAddress);
}

// The fake listens on the address and port the editor uses by default and must answer one frame. A
// second address is then expected to fail with a network error, not with a refusal or a timeout.
TEST(NetworkNamespace, FakeAnswersOnTheDefaultAddressAndNothingElseIsReachable)
{
    FakeProcessor fake;
    FakeTcpServer server(fake);
    ASSERT_TRUE(server.listen(QHostAddress("192.168.1.101"), 9761)) << server.errorString().toStdString();

    QTcpSocket client;
    client.connectToHost("192.168.1.101", 9761);
    ASSERT_TRUE(client.waitForConnected(3000));
    client.write(QByteArray::fromHex("100200010110100311"));
    // The wait is for at least 9 bytes, which is the length of the reply compared below.
    ASSERT_TRUE(test::WaitUntil([&] { return client.bytesAvailable() >= 9; }, 3000));
    EXPECT_EQ(client.readAll().toHex(), QByteArray("100201000110100311"));

    QTcpSocket outside;
    outside.connectToHost("192.168.1.102", 9761);
    EXPECT_FALSE(outside.waitForConnected(3000));
    EXPECT_EQ(outside.error(), QAbstractSocket::NetworkError) << outside.errorString().toStdString();
}

// The application object exists before any test, so the sockets and the event processing in
// WaitUntil have one.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
