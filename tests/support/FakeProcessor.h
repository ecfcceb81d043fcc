#pragma once

#include "support/FakeFault.h"

#include "model/LUnitControl.h"
#include "model/ParameterImage.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <array>
#include <cstdint>

namespace marlo {

// One frame as the fake received it.
struct ReceivedFrame {
    std::uint8_t source = 0;
    std::uint8_t destination = 0;
    std::uint8_t code = 0;
    QByteArray payload;
    QByteArray bytes;     // the whole frame, as it came off the wire
    bool checkOk = true;  // the XOR byte matched
    qint64 atMs = 0;      // since the fake was created
    const QObject* endpoint = nullptr; // the endpoint it came through
};

// A processor without hardware: takes the bytes a link writes (in any split
// or join), assembles frames, keeps the state a processor keeps and answers
// each request with the reply frame the editor expects. It knows nothing of
// transports: an endpoint (TCP server, pseudo-terminal, HID adaptor) feeds
// receive() and writes out what bytesOut() carries for it. One processor may
// sit behind several endpoints at once; each reply goes back through the
// endpoint its request came from.
//
// Lives on one thread (the one it was created on); endpoints on other threads
// hand bytes over through queued calls. The record of received frames may be
// read from any thread.
class FakeProcessor : public QObject {
    Q_OBJECT
public:
    static constexpr int ImageSize = marlo::ImageSize;
    static constexpr int BlockSize = UploadBlockSize;
    static constexpr int BlockCount = UploadBlockCount;
    static constexpr int StreamSize = UploadBufferSize; // 750: image + 26 filler bytes
    static constexpr int PresetCount = PresetSlotCount;
    static constexpr int NameSize = ImageOffset::PresetNameLength;
    static constexpr int EepromSize = 256;
    static constexpr int LevelsSize = 32;

    // How the requests that the editor acts on no reply of are answered
    // (parameter changes and the like; they also change the scene, for the
    // edited channel's whole link group): echoing the request code with an
    // empty payload, or acknowledging with RspAck. The editor ignores the
    // first; the second exercises acknowledgements arriving while no
    // transfer waits for one.
    enum class PlainReply { Echo, Ack };

    explicit FakeProcessor(QObject* parent = nullptr);
    ~FakeProcessor() override;

    // --- the processor's state --------------------------------------------
    void setDeviceId(std::uint8_t id) { m_deviceId = id; }
    std::uint8_t deviceId() const { return m_deviceId; }
    void setIdentifyText(const QByteArray& text) { m_identify = text; }
    QByteArray identifyText() const { return m_identify; }
    // Password: 4 bytes (shorter ones padded with NUL as the editor sends them).
    void setLocked(bool locked, const QByteArray& password = QByteArray());
    bool isLocked() const { return m_locked; }
    QByteArray password() const { return m_password; }

    // The current scene as a 724-byte image (bytes 724..749 of the stream
    // are filler the editor never reads).
    void setSceneImage(const QByteArray& image);
    QByteArray sceneImage() const { return m_scene.left(ImageSize); }
    QByteArray sceneStream() const { return m_scene; }
    // Preset n = 1..20. An empty image marks the slot unused.
    void setPreset(int n, const QByteArray& image);
    QByteArray presetStream(int n) const;
    bool isPresetUsed(int n) const;
    void setPresetName(int n, const QByteArray& name);
    QByteArray presetName(int n) const;
    void setCurrentPreset(int n) { m_currentPreset = n; }
    int currentPreset() const { return m_currentPreset; }
    int selectedPreset() const { return m_selectedPreset; }
    void setEeprom(int address, const QByteArray& bytes);
    QByteArray eeprom() const { return m_eeprom; }
    // RspLevels payload (32 bytes: ten 3-byte values, then the activity mask).
    void setLevels(const QByteArray& payload);
    // The same from ten linear levels (1.0 = 0 dB) and the activity mask
    // (bit n-1: compressor of output n, bit n+7: its limiter).
    void setLevels(const std::array<float, 10>& values, std::uint16_t activity);

    void setPlainReply(PlainReply mode) { m_plainReply = mode; }
    // Codes answered with nothing at all (default: CmdMcuReset, since the
    // processor restarts).
    void setSilent(std::uint8_t code, bool silent);
    // By default every request is answered, whatever its destination; with
    // this set only requests addressed to the fake's ID or to 255 are.
    void setAnswerOwnIdOnly(bool on) { m_ownIdOnly = on; }

    // --- faults -------------------------------------------------------------
    void inject(const FakeFault& fault);
    void clearFaults();

    // Writes a frame of the fake's own (source = device ID) without a request.
    void sendUnsolicited(std::uint8_t code, const QByteArray& payload, const QObject* endpoint = nullptr);

    // --- what the fake received -------------------------------------------
    QList<ReceivedFrame> received() const;
    // The received frames less the link's resends: a request repeated byte
    // for byte right after itself is counted once. A busy machine can make a
    // link resend a request whose reply was merely late, so tests that check
    // the order of requests compare this list.
    QList<ReceivedFrame> receivedWithoutResends() const;
    // Codes of the received frames, in order.
    QList<std::uint8_t> receivedCodes() const;
    int receivedCount() const;
    void clearReceived();
    // Runs the calling thread's event loop until `count` frames have been
    // received or `timeoutMs` has passed.
    bool waitForFrames(int count, int timeoutMs = 5000) const;

    // --- the wire -----------------------------------------------------------
    // Bytes from the link, in any pieces, through `endpoint`.
    void receive(const QByteArray& bytes, const QObject* endpoint = nullptr);
    // A new connection on `endpoint`: its partial frame and the replies still
    // scheduled for the old connection are dropped.
    void resetLink(const QObject* endpoint = nullptr);

    // The reply bytes for a request, before faults: exposed for tests of the
    // fake itself and for endpoints that answer synchronously.
    QByteArray replyTo(const ReceivedFrame& request);

signals:
    // One write for `endpoint`.
    void bytesOut(const QByteArray& bytes, const QObject* endpoint);
    // `endpoint` should drop its connection.
    void closeRequested(const QObject* endpoint);
    void frameReceived(const marlo::ReceivedFrame& frame);

private:
    struct ArmedFault {
        FakeFault fault;
        int matched = 0;
        int fired = 0;
    };

    void onFrame(const QByteArray& frame, const QObject* endpoint);
    void handle(const ReceivedFrame& request);
    QByteArray frame(std::uint8_t code, const QByteArray& payload) const;
    QByteArray ack() const;
    QByteArray blockReply(std::uint8_t code, const QByteArray& stream, int block) const;
    void storeScene(int n);
    void applyParameter(const ReceivedFrame& request);
    void factoryReset();
    void writeLater(const QByteArray& bytes, int delayMs, const QObject* endpoint);
    void closeLater(int delayMs, const QObject* endpoint);
    static QByteArray defaultStream();

    std::uint8_t m_deviceId = 1;
    QByteArray m_identify = "Marlo V020";
    bool m_locked = false;
    QByteArray m_password = QByteArray(4, '0');
    QByteArray m_scene;
    std::array<QByteArray, PresetCount> m_presets; // empty = unused
    std::array<QByteArray, PresetCount> m_names;
    int m_currentPreset = 0;
    int m_selectedPreset = 1;
    QByteArray m_eeprom;
    QByteArray m_levels;
    PlainReply m_plainReply = PlainReply::Echo;
    QSet<std::uint8_t> m_silent;
    bool m_ownIdOnly = false;

    QList<ArmedFault> m_faults;
    QHash<const QObject*, QByteArray> m_rx;
    QHash<const QObject*, quint64> m_generation;
    QElapsedTimer m_clock;

    mutable QMutex m_recordLock;
    QList<ReceivedFrame> m_received;
};

} // namespace marlo

Q_DECLARE_METATYPE(marlo::ReceivedFrame)
