// marlo-fake-processor: a processor without hardware, for trying the editor
// inside a private network namespace (see scripts/demo). Prints every frame it
// receives.

#include "support/FakeProcessor.h"
#include "support/FakePtyEndpoint.h"
#include "support/FakeTcpServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <cstdio>

using namespace marlo;

namespace {

// The text is split at the last colon, so the address part may itself hold colons: "::1:9761"
// gives ::1 and 9761. A leading or missing colon is rejected. Port 0 is accepted.
bool parseListen(const QString& text, QHostAddress& address, quint16& port)
{
    const qsizetype colon = text.lastIndexOf(':');
    if (colon <= 0)
        return false;
    bool ok = false;
    const uint p = text.mid(colon + 1).toUInt(&ok);
    if (!ok || p > 65535 || !address.setAddress(text.left(colon)))
        return false;
    port = quint16(p);
    return true;
}

// Writes the bytes as spaced uppercase hex after the prefix and flushes at once, so a program
// reading through a pipe sees each line as it happens.
void print(const char* prefix, const QByteArray& bytes)
{
    std::printf("%s %s\n", prefix, bytes.toHex(' ').toUpper().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("marlo-fake-processor");

    QCommandLineParser parser;
    parser.setApplicationDescription("A Marlo processor without hardware, speaking the frame protocol.");
    parser.addHelpOption();
    const QCommandLineOption listen("listen", "Listen for the editor on ADDR:PORT.", "ADDR:PORT");
    const QCommandLineOption pty("pty", "Also serve a pseudo-terminal; its path is printed.");
    const QCommandLineOption locked("locked", "Start with the operation lock engaged, unlocked by PASSWORD.",
                                    "PASSWORD");
    const QCommandLineOption identify("identify", "Answer the identify request with TEXT.", "TEXT");
    const QCommandLineOption deviceId("device-id", "Device ID of the processor (1..254).", "N", "1");
    parser.addOptions({listen, pty, locked, identify, deviceId});
    parser.process(app);

    // Usage errors exit with 2 and failures to open a listener or terminal exit with 1.
    if (!parser.isSet(listen) && !parser.isSet(pty)) {
        std::fprintf(stderr, "marlo-fake-processor: give --listen ADDR:PORT, --pty or both\n");
        return 2;
    }

    FakeProcessor processor;
    bool ok = false;
    // The option defaults to "1". Anything that does not parse or falls outside 1..254 is refused
    // before it is narrowed to a byte.
    const uint id = parser.value(deviceId).toUInt(&ok);
    if (!ok || id < 1 || id > 254) {
        std::fprintf(stderr, "marlo-fake-processor: device ID must be 1..254\n");
        return 2;
    }
    processor.setDeviceId(std::uint8_t(id));
    if (parser.isSet(identify))
        processor.setIdentifyText(parser.value(identify).toLatin1());
    if (parser.isSet(locked))
        processor.setLocked(true, parser.value(locked).toLatin1());

    // Frames the processor receives are printed with R and bytes it writes with W, both on stdout.
    QObject::connect(&processor, &FakeProcessor::frameReceived, [](const ReceivedFrame& f) { print("R", f.bytes); });
    QObject::connect(&processor, &FakeProcessor::bytesOut,
                     [](const QByteArray& bytes, const QObject*) { print("W", bytes); });

    // The server object always exists but only listens when --listen is given.
    FakeTcpServer server(processor);
    if (parser.isSet(listen)) {
        QHostAddress address;
        quint16 port = 0;
        if (!parseListen(parser.value(listen), address, port)) {
            std::fprintf(stderr, "marlo-fake-processor: --listen wants ADDR:PORT\n");
            return 2;
        }
        if (!server.listen(address, port)) {
            std::fprintf(stderr, "marlo-fake-processor: cannot listen on %s: %s\n",
                         qPrintable(parser.value(listen)), qPrintable(server.errorString()));
            return 1;
        }
        // The address and port are read back from the server, so with port 0 the port it picked is
        // printed.
        std::printf("LISTEN %s:%u\n", qPrintable(server.address().toString()), server.port());
    }
    // The terminal endpoint is likewise always built but only opened for --pty.
    FakePtyEndpoint terminal(processor);
    if (parser.isSet(pty)) {
        if (!terminal.open()) {
            std::fprintf(stderr, "marlo-fake-processor: cannot open a pseudo-terminal\n");
            return 1;
        }
        std::printf("PTY %s\n", qPrintable(terminal.slavePath()));
    }
    std::fflush(stdout);
    // Serves until the process is stopped.
    return app.exec();
}
