/*
 * Drives FakeProcessor and its three endpoints through Google Test cases that compare the exact
 * bytes written, the frames recorded and the state kept. Most tests feed receive() directly and
 * capture bytesOut through Wire; the endpoint tests instead go through a loopback TCP socket, a
 * pseudo-terminal descriptor or the fake HID backend. Faults are injected before the requests they
 * should shape, and the asynchronous cases need the QCoreApplication created in main for timers
 * and sockets.
 */
#include "support/FakeHidBackend.h"
#include "support/FakeHidEndpoint.h"
#include "support/FakeProcessor.h"
#include "support/FakePtyEndpoint.h"
#include "support/FakeTcpServer.h"

#include "model/CommandCodes.h"
#include "model/LCmd.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using namespace marlo;

namespace {

QByteArray hex(const char* text)
{
    // Turns a hex literal into bytes so expected frames can be written out whole.
    return QByteArray::fromHex(text);
}

// Collects what the fake writes, one entry per write.
struct Wire {
    // Both connections use the fake as context, so they end when the fake is destroyed; the
    // endpoint argument is ignored, so writes for every endpoint, nullptr included, land in one
    // list.
    explicit Wire(FakeProcessor& fake)
    {
        QObject::connect(&fake, &FakeProcessor::bytesOut, &fake,
                         [this](const QByteArray& bytes, const QObject*) { writes.append(bytes); });
        QObject::connect(&fake, &FakeProcessor::closeRequested, &fake, [this](const QObject*) { closed = true; });
    }
    // Joins with no separator, so the result is the byte stream as a single reader would see it.
    QByteArray all() const { return writes.join(); }
    QList<QByteArray> writes;
    bool closed = false;
};


// Builds a complete request frame with `code` and `payload` addressed to `id`; the default of 1
// matches the fake's default device ID, so every request reaches it even with setAnswerOwnIdOnly
// on.
QByteArray request(std::uint8_t code, const QByteArray& payload = {}, std::uint8_t id = 1)
{
    // A local LCmd subclass is the way here to set an arbitrary payload on a command.
    struct Any : LCmd {
        Any(std::uint8_t i, std::uint8_t c, const QByteArray& p) : LCmd(i, c) { Payload = p; }
    };
    return EncodeFrame(Any(id, code, payload));
}

} // namespace

// Requests and the exact reply frames a processor with device ID 1 gives.
TEST(FakeProcessor, AnswersHandshakeRequestsWithTheReplyFrames)
{
    struct Case {
        const char* what;
        const char* request;
        const char* reply;
    };
    const Case cases[] = {
        {"connect", "100200010110100311", "100201000110100311"},
        {"keep-alive", "100200010112100313", "100201000101100300"},
        {"identify", "100200010113100312", "100201000B134D61726C6F2056303230100301"},
        {"lock status", "10020001012C10032D", "10020100072C00000000000010032B"},
        {"password", "10020001062D003132333410032F", "10020100032D000110032F"},
        {"disconnect to 255", "100200FF01111003EE", "100201000101100300"},
    };
    for (const Case& c : cases) {
        // A fresh fake per case, so state left by one request never leaks into the next; the known
        // password "1234" makes the password case's answer fixed.
        FakeProcessor fake;
        fake.setLocked(false, "1234");
        Wire wire(fake);
        fake.receive(hex(c.request));
        // Compared as hex strings so a mismatch prints readable bytes.
        EXPECT_EQ(wire.all().toHex().toStdString(), hex(c.reply).toHex().toStdString()) << c.what;
    }
}

// Frame assembly on the fake's side: any split or join, noise and a LEN 0
// header ahead of a frame, and a frame with broken end markers (recorded,
// not answered).
TEST(FakeProcessor, AssemblesRequestsFromAnyPieces)
{
    const QByteArray keepAlive = hex("100200010112100313");
    const QByteArray ack = hex("100201000101100300");
    struct Case {
        const char* what;
        QList<QByteArray> pieces;
        int frames;
        int replies;
    };
    const Case cases[] = {
        {"byte by byte", [&] {
             QList<QByteArray> bytes;
             for (char b : keepAlive)
                 bytes.append(QByteArray(1, b));
             return bytes;
         }(), 1, 1},
        {"two joined", {keepAlive + keepAlive}, 2, 2},
        {"one and a half, then the rest", {keepAlive + keepAlive.left(4), keepAlive.mid(4)}, 2, 2},
        {"noise first", {hex("5510") + keepAlive}, 1, 1},
        {"LEN 0 header first", {hex("1002000100") + keepAlive}, 1, 1},
        {"end markers broken", {hex("100200010112100413")}, 1, 0},
    };
    for (const Case& c : cases) {
        FakeProcessor fake;
        Wire wire(fake);
        for (const QByteArray& piece : c.pieces)
            fake.receive(piece);
        EXPECT_EQ(fake.receivedCount(), c.frames) << c.what;
        // ack.repeated(0) is empty, so the broken-markers case expects no write at all while still
        // expecting one recorded frame.
        EXPECT_EQ(wire.all(), ack.repeated(c.replies)) << c.what;
    }
}

TEST(FakeProcessor, RecordsDecodedFrames)
{
    FakeProcessor fake;
    // CM_MCS_GAIN to device 1 for InA, level 280; then the same with a bad check byte.
    fake.receive(hex("100200010434001801100329"));
    // The bad check byte does not stop recording: the frame is kept with checkOk false, and its
    // destination 7 is recorded as sent.
    fake.receive(hex("100200070434001801100300"));
    const QList<ReceivedFrame> frames = fake.received();
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0].code, CmdGain);
    EXPECT_EQ(frames[0].destination, 1);
    EXPECT_EQ(frames[0].payload, hex("001801"));
    EXPECT_TRUE(frames[0].checkOk);
    EXPECT_EQ(frames[1].destination, 7);
    EXPECT_FALSE(frames[1].checkOk);
    EXPECT_EQ(fake.receivedCodes(), (QList<std::uint8_t>{CmdGain, CmdGain}));
}

// The state behind the transfer sequences: what is stored, downloaded or
// recalled is what the block reads give back.
TEST(FakeProcessor, KeepsPresetsAcrossStoreDownloadAndRecall)
{
    FakeProcessor fake;
    QByteArray image(FakeProcessor::ImageSize, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7);
    fake.setSceneImage(image);
    Wire wire(fake);
    const auto lastReply = [&] { return LCmd(wire.writes.last(), FrameMode::Framed); };

    fake.receive(request(CmdStorePreset, hex("03")));
    fake.receive(request(CmdReadPresetFlags));
    // Storing preset 3 marks its flag: the 20-byte payload has 0xFF at index 2 and zero elsewhere,
    // one byte per preset slot.
    EXPECT_EQ(lastReply().GetPayload(), hex("0000FF") + QByteArray(17, '\0'));

    fake.receive(request(CmdSelectPreset, hex("03")));
    fake.receive(request(CmdReadPresetBlock, hex("03")));
    EXPECT_EQ(lastReply().GetCode(), RspPresetBlock);
    // Block 3 starts at 3 × 50 = 150, so the reply is the block number followed by image bytes
    // 150..199.
    EXPECT_EQ(lastReply().GetPayload(), hex("03") + image.mid(150, 50));

    // Download preset index 6 (slot 7), block 14 last.
    for (int b = 0; b < FakeProcessor::BlockCount; ++b) {
        QByteArray payload;
        // Payload is the block number, the zero-based preset index (6, slot 7) and 50 fill bytes
        // 0x40 + block, so each block's content is distinct.
        payload.append(char(b)).append(char(6)).append(QByteArray(50, char(0x40 + b)));
        fake.receive(request(CmdDownload, payload));
        // Each download block is acknowledged with its own block number as payload.
        EXPECT_EQ(lastReply().GetPayload(), QByteArray(1, char(b)));
    }
    EXPECT_TRUE(fake.isPresetUsed(7));
    fake.receive(request(CmdRecallPreset, hex("07")));
    fake.receive(request(CmdReadSceneBlock, hex("0E")));
    EXPECT_EQ(lastReply().GetCode(), RspSceneBlock);
    // After recalling slot 7 the scene holds the downloaded stream, so scene block 14 carries fill
    // 0x40 + 14 = 0x4E.
    EXPECT_EQ(lastReply().GetPayload(), hex("0E") + QByteArray(50, char(0x4E)));
    fake.receive(request(CmdGetCurrentPreset));
    EXPECT_EQ(lastReply().GetPayload(), hex("07"));

    // The payload requests 0x12 = 18 bytes from address zero, which the reply must return as the
    // first 18 bytes of the EEPROM image.
    fake.receive(request(CmdReadEeprom, hex("000012")));
    EXPECT_EQ(lastReply().GetPayload(), fake.eeprom().left(18));

    fake.setLevels({1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 0x0102);
    fake.receive(request(CmdReadLevels));
    // Ten 3-byte values take 30 bytes (the first three, then 27 zeros), and the activity mask
    // 0x0102 follows low byte first as 02 01, 32 bytes in all.
    EXPECT_EQ(lastReply().GetPayload(), hex("803F00") + QByteArray(27, '\0') + hex("0201"));
}

// Parameter requests change the scene as the editor's model would, and a
// channel or band outside the image changes nothing (and stops nothing).
TEST(FakeProcessor, AppliesParameterRequestsToTheScene)
{
    struct Case {
        const char* what;
        std::uint8_t code;
        const char* payload;
        int offset;     // a 16-bit word of the image
        int expected;   // -1: the image stays as it was
    };
    const Case cases[] = {
        {"gain of InB", CmdGain, "010401", GainOffset(1), 0x104},
        {"gain of InA reaches linked InB", CmdGain, "000501", GainOffset(1), 0x105},
        {"mix of Out4 from InB", CmdMix, "05010700", MixOffset(5, 1), 7},
        {"GEQ band 30 of InA", CmdGeq, "001E0900", GeqBandOffset(0, 30), 9},
        {"PEQ band 8 of an input", CmdPeq, "000878004000230000", -1, -1},
        {"gain of channel 6", CmdGain, "060401", -1, -1},
        {"gate of an output", CmdGate, "020100020003000400", -1, -1},
    };
    for (const Case& c : cases) {
        FakeProcessor fake;
        // Linking first lets the second case show that a change to the leading channel reaches the
        // linked one.
        fake.receive(request(CmdLink, hex("0003"))); // InA leads InA and InB
        const QByteArray before = fake.sceneImage();
        fake.receive(request(c.code, hex(c.payload)));
        const QByteArray after = fake.sceneImage();
        // Cases with expected -1 compare the whole image, so an out-of-range channel or band must
        // leave every byte unchanged.
        if (c.expected < 0) {
            EXPECT_EQ(after, before) << c.what;
            continue;
        }
        // Reads the 16-bit word little-endian: low byte at offset, high byte at offset + 1.
        EXPECT_EQ(quint8(after[c.offset]) | quint8(after[c.offset + 1]) << 8, c.expected) << c.what;
    }
}

// Each fault changes the reply to the request it picks, and only that one.
TEST(FakeProcessor, InjectedFaultsShapeTheReply)
{
    const QByteArray ack = hex("100201000101100300");
    struct Case {
        const char* what;
        FakeFault fault;
        QByteArray expected; // all bytes written for the second keep-alive
        bool closed;
    };
    const Case cases[] = {
        {"drop", FakeFault::drop().nth(2), {}, false},
        {"foreign source", FakeFault::foreignSource(7).nth(2), hex("100207000101100306"), false},
        {"bad end marker", FakeFault::badEndMarker().nth(2), hex("100201000101100400"), false},
        {"LEN 0 ahead", FakeFault::lenZero().nth(2), hex("100201000012100313") + ack, false},
        {"payload padded", FakeFault::payloadSize(2).nth(2), hex("100201000301A5A5100302"), false},
        {"payload replaced", FakeFault::replacePayload(hex("0F")).nth(2), hex("1002010002010F10030C"), false},
        {"code replaced", FakeFault::replyCode(0x2C).nth(2), hex("10020100012C10032D"), false},
        {"duplicate", FakeFault::duplicate().nth(2), ack + ack, false},
        {"close after 4 bytes", FakeFault::closeConnection(4).nth(2), ack.left(4), true},
        {"code filter misses", FakeFault::drop().onCode(CmdIdentify), ack, false},
    };
    for (const Case& c : cases) {
        FakeProcessor fake;
        fake.inject(c.fault);
        Wire wire(fake);
        fake.receive(request(CmdKeepAlive));
        ASSERT_EQ(wire.all(), ack) << c.what << ": the first request is untouched";
        wire.writes.clear();
        fake.receive(request(CmdKeepAlive));
        EXPECT_EQ(wire.all().toHex().toStdString(), c.expected.toHex().toStdString()) << c.what;
        EXPECT_EQ(wire.closed, c.closed) << c.what;
        wire.writes.clear();
        fake.receive(request(CmdKeepAlive));
        // After a close fault the third reply is not checked, since the connection was asked to
        // end.
        if (!c.closed) {
            EXPECT_EQ(wire.all(), ack) << c.what << ": the third request is untouched";
        }
    }
}

TEST(FakeProcessor, DelayedAndSplitRepliesGoOutLater)
{
    FakeProcessor fake;
    fake.inject(FakeFault::delay(40).onCode(CmdKeepAlive));
    fake.inject(FakeFault::split(3, 40).onCode(CmdConnect));
    Wire wire(fake);
    fake.receive(request(CmdKeepAlive));
    fake.receive(request(CmdConnect));
    // Only the first split part leaves synchronously; the delayed keep-alive reply and the rest of
    // the connect reply wait for their timers.
    EXPECT_EQ(wire.writes.size(), 1); // the first 3 bytes of the connect reply
    ASSERT_TRUE(test::WaitUntil([&] { return wire.writes.size() == 3; }, 3000));
    EXPECT_EQ(wire.writes[0], hex("100201"));
    // The expected order puts the delayed keep-alive reply between the two parts of the connect
    // reply.
    EXPECT_EQ(wire.writes.join(), hex("100201") + hex("100201000101100300") + hex("000110100311"));
}

TEST(FakeTcpServer, ServesOneClientOnLoopback)
{
    FakeProcessor fake;
    FakeTcpServer server(fake);
    ASSERT_TRUE(server.listen());
    // Long enough a pause that the client reads the two parts apart even on a busy machine.
    fake.inject(FakeFault::split(3, 200).onCode(CmdIdentify));
    fake.inject(FakeFault::closeConnection().onCode(CmdReadSceneBlock));

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(test::WaitUntil([&] { return server.hasClient(); }, 3000));
    QByteArray got;
    int reads = 0;
    QObject::connect(&client, &QTcpSocket::readyRead, [&] {
        got += client.readAll();
        ++reads;
    });
    client.write(request(CmdIdentify));
    // 19 bytes is the full identify reply; waiting on the size rather than on reads tolerates any
    // segmentation.
    ASSERT_TRUE(test::WaitUntil([&] { return got.size() == 19; }, 3000));
    EXPECT_EQ(got, hex("100201000B134D61726C6F2056303230100301"));
    EXPECT_GE(reads, 2) << "a split reply must arrive in separate reads";

    client.write(request(CmdReadSceneBlock, hex("00")));
    EXPECT_TRUE(test::WaitUntil([&] { return client.state() == QAbstractSocket::UnconnectedState; }, 3000));
    // The scene-block request is still recorded even though its answer was a closed connection.
    EXPECT_EQ(fake.receivedCodes(), (QList<std::uint8_t>{CmdIdentify, CmdReadSceneBlock}));
}

// A raw line: 0x11 and 0x13 (XON and XOFF) and 0x0D pass both ways.
TEST(FakePtyEndpoint, CarriesFlowControlBytesUntouched)
{
    FakeProcessor fake;
    FakePtyEndpoint pty(fake);
    ASSERT_TRUE(pty.open());
    // Non-blocking, so the read loop below returns at once when nothing is waiting instead of
    // stalling WaitUntil.
    const int fd = ::open(pty.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    // The third request's payload byte 0x0D would be altered by a cooked line, so its reply proves
    // the line is raw.
    const QByteArray sent = request(CmdIdentify) + request(CmdDisconnect) + request(CmdReadPresetName, hex("0D"));
    ASSERT_EQ(::write(fd, sent.constData(), size_t(sent.size())), sent.size());
    QByteArray got;
    const QByteArray expected = hex("100201000B134D61726C6F2056303230100301") + hex("100201000101100300");
    test::WaitUntil([&] {
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            got.append(buffer, int(n));
        // Waits for the first two replies plus 23 bytes of the third; the result is not asserted,
        // as the comparisons below report any shortfall.
        return got.size() >= expected.size() + 23;
    }, 3000);
    ::close(fd);
    EXPECT_EQ(fake.receivedCodes(), (QList<std::uint8_t>{CmdIdentify, CmdDisconnect, CmdReadPresetName}));
    EXPECT_EQ(got.left(expected.size()).toHex().toStdString(), expected.toHex().toStdString());
    EXPECT_EQ(got.mid(expected.size(), 7), hex("1002010010290D"));
}

// Behind the HID backend: an output report (report ID 0, frame, padding)
// reaches the processor as the frame alone; the reply comes back as one
// input report of 64 data bytes; a close fault unplugs the device.
TEST(FakeHidEndpoint, AnswersOutputReportsWithInputReports)
{
    FakeHidBackend hid;
    FakeProcessor fake;
    FakeHidEndpoint usb(fake, hid);
    fake.inject(FakeFault::closeConnection().onCode(CmdReadSceneBlock));
    ASSERT_EQ(hid.Enumerate(0x0168, 0x0821).size(), 1u);
    const std::shared_ptr<HidDevice> device = hid.Open(usb.path());
    ASSERT_TRUE(device);

    QByteArray report(1, '\0');
    report += request(CmdIdentify);
    // Pads to 64 bytes: report ID 0, the frame, then zeros.
    report.append(64 - report.size(), '\0');
    ASSERT_EQ(device->WriteReport(report), 64);
    ASSERT_TRUE(fake.waitForFrames(1));
    // The fake must see the frame alone, with the report ID and padding stripped by the endpoint.
    EXPECT_EQ(fake.received().first().bytes, request(CmdIdentify));
    QByteArray input;
    ASSERT_TRUE(test::WaitUntil([&] { return device->ReadReport(input, 10) > 0; }, 3000));
    EXPECT_EQ(input, hex("100201000B134D61726C6F2056303230100301") + QByteArray(64 - 19, '\0'));

    report = QByteArray(1, '\0') + request(CmdReadSceneBlock, hex("00"));
    device->WriteReport(report);
    ASSERT_TRUE(fake.waitForFrames(2));
    // The close fault unplugs the device, so enumeration finds nothing afterwards.
    EXPECT_TRUE(hid.Enumerate(0x0168, 0x0821).empty());
    EXPECT_FALSE(usb.isPlugged());
}

int main(int argc, char** argv)
{
    // The application object must exist before the tests so event loops, timers and sockets work.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
