/*
 * Simulates the processor on the far end of the link. receive() reassembles frames from each
 * endpoint's byte stream, and onFrame() records every frame. handle() then computes a reply only
 * for frames with valid markers. replyTo() and applyParameter() update an in-memory scene,
 * presets, names, EEPROM and lock state; armed faults then reshape, delay, split or withhold that
 * reply, or close the connection. Output leaves only through the bytesOut and closeRequested
 * signals, at once or from single-shot timers. A per-endpoint generation counter, bumped by
 * resetLink, makes pending timers and the reassembly loop drop work begun for an earlier
 * connection. Only the received-frame record is guarded, by its own mutex.
 */
#include "support/FakeProcessor.h"
#include "support/WaitUntil.h"

#include "model/CommandCodes.h"
#include "model/LCmd.h"

#include <QMutexLocker>
#include <QTimer>
#include <algorithm>
#include <bit>

namespace marlo {

namespace {

// Fills the part of a stream beyond the image and pads replies grown by the PayloadSize fault.
constexpr char Filler = static_cast<char>(0xA5);
// The name every preset slot starts with, taken from the default image at the preset-name offset.
const QByteArray DefaultPresetName = QByteArray(reinterpret_cast<const char*>(DefaultImage.Bytes.data())
                                                + ImageOffset::PresetName, ImageOffset::PresetNameLength);

// A reply record: any code, any payload. The request records cannot carry a
// free payload, and the fake must answer with exactly what it chooses.
class ReplyRecord : public LCmd {
public:
    // Payload is assigned after construction, so any bytes can be sent regardless of the code.
    ReplyRecord(std::uint8_t id, std::uint8_t code, const QByteArray& payload) : LCmd(id, code)
    {
        Payload = payload;
    }
};

// Out-of-range indexes read as 0, so a short payload decodes as zeros instead of failing. Every
// field decode below relies on this.
std::uint8_t byteAt(const QByteArray& bytes, qsizetype i)
{
    return i >= 0 && i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0;
}

std::uint16_t wordAt(const QByteArray& bytes, qsizetype i)
{
    // Little-endian: bytes 0x34, 0x12 give 0x1234.
    return static_cast<std::uint16_t>(byteAt(bytes, i) | (byteAt(bytes, i + 1) << 8));
}

int withBit(int mask, int bit, bool on)
{
    // withBit(0b0101, 1, true) gives 0b0111; withBit(0b0101, 2, false) gives 0b0001.
    return on ? mask | (1 << bit) : mask & ~(1 << bit);
}

QByteArray fixed(const QByteArray& bytes, int size, char pad = '\0')
{
    // Truncates or pads to exactly size bytes: fixed("ab", 4, ' ') gives "ab" plus two spaces.
    QByteArray out = bytes.left(size);
    if (out.size() < size)
        out.append(size - out.size(), pad);
    return out;
}

ParameterImage imageOf(const QByteArray& stream)
{
    ParameterImage image;
    // Copies at most ImageSize bytes, so the filler tail of a full stream is ignored.
    image.SetBytes(0, stream.constData(), int(std::min<qsizetype>(stream.size(), ImageSize)));
    return image;
}

QByteArray bytesOf(const ParameterImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.Bytes.data()), ImageSize);
}

} // namespace

FakeProcessor::FakeProcessor(QObject* parent) : QObject(parent)
{
    // The function-local static registers ReceivedFrame once per process, whatever the number of
    // instances.
    static const int registered = qRegisterMetaType<ReceivedFrame>();
    Q_UNUSED(registered);
    m_clock.start();
    m_eeprom = QByteArray(EepromSize, '\0');
    // Recognisable unit information, so a unit file shows where it came from.
    for (int i = 0; i < 18; ++i)
        m_eeprom[i] = static_cast<char>(0x30 + i);
    m_levels = QByteArray(LevelsSize, '\0');
    // CmdMcuReset gets no reply unless a test clears its silent flag.
    m_silent.insert(CmdMcuReset);
    factoryReset();
}

FakeProcessor::~FakeProcessor() = default;

QByteArray FakeProcessor::defaultStream()
{
    // A stream is the default image followed by Filler up to StreamSize.
    QByteArray stream(reinterpret_cast<const char*>(DefaultImage.Bytes.data()), ImageSize);
    stream.append(StreamSize - ImageSize, Filler);
    return stream;
}

// Empty preset slots mean unused. Every name returns to the default, the current preset becomes 0
// and the selected preset becomes 1.
void FakeProcessor::factoryReset()
{
    m_scene = defaultStream();
    for (int i = 0; i < PresetCount; ++i) {
        m_presets[i].clear();
        m_names[i] = DefaultPresetName;
    }
    m_currentPreset = 0;
    m_selectedPreset = 1;
}

void FakeProcessor::setLocked(bool locked, const QByteArray& password)
{
    m_locked = locked;
    // An empty password keeps the previous one; any other is cut or zero-padded to 4 bytes.
    if (!password.isEmpty())
        m_password = fixed(password, 4);
}

void FakeProcessor::setSceneImage(const QByteArray& image)
{
    m_scene.replace(0, ImageSize, fixed(image, ImageSize));
}

void FakeProcessor::setPreset(int n, const QByteArray& image)
{
    // Preset numbers are 1-based here; out-of-range numbers are ignored.
    if (n < 1 || n > PresetCount)
        return;
    QByteArray& slot = m_presets[n - 1];
    // Clearing a slot leaves its name as it was.
    if (image.isEmpty()) {
        slot.clear();
        return;
    }
    slot = defaultStream();
    slot.replace(0, ImageSize, fixed(image, ImageSize));
    // Byte 0 is set to 0xFF as storeScene does, and the name is taken from bytes 2 onward of the
    // stored stream.
    slot[0] = static_cast<char>(0xFF);
    m_names[n - 1] = slot.mid(2, NameSize);
}

QByteArray FakeProcessor::presetStream(int n) const
{
    // An unused or out-of-range preset reads as StreamSize zero bytes.
    if (n < 1 || n > PresetCount || m_presets[n - 1].isEmpty())
        return QByteArray(StreamSize, '\0');
    return m_presets[n - 1];
}

bool FakeProcessor::isPresetUsed(int n) const
{
    return n >= 1 && n <= PresetCount && !m_presets[n - 1].isEmpty();
}

void FakeProcessor::setPresetName(int n, const QByteArray& name)
{
    if (n >= 1 && n <= PresetCount)
        m_names[n - 1] = fixed(name, NameSize, ' ');
}

QByteArray FakeProcessor::presetName(int n) const
{
    return n >= 1 && n <= PresetCount ? m_names[n - 1] : QByteArray();
}

void FakeProcessor::setEeprom(int address, const QByteArray& bytes)
{
    // Each byte is clipped on its own: address -2 with 4 bytes writes only the last two, at 0 and
    // 1.
    for (qsizetype i = 0; i < bytes.size() && address + i < EepromSize; ++i)
        if (address + i >= 0)
            m_eeprom[address + i] = bytes[i];
}

void FakeProcessor::setLevels(const QByteArray& payload)
{
    m_levels = payload;
}

void FakeProcessor::setLevels(const std::array<float, 10>& values, std::uint16_t activity)
{
    // Each value is the upper three bytes of a single-precision number, in
    // the processor's order: bits 16..23, 24..31, 8..15.
    QByteArray payload;
    for (float value : values) {
        // For 1.0f, bits 0x3F800000 append 0x80, 0x3F, 0x00. Ten values plus the two activity
        // bytes, low first, give 32 bytes.
        const auto bits = std::bit_cast<std::uint32_t>(value);
        payload.append(char(bits >> 16)).append(char(bits >> 24)).append(char(bits >> 8));
    }
    payload.append(char(activity)).append(char(activity >> 8));
    m_levels = payload;
}

void FakeProcessor::setSilent(std::uint8_t code, bool silent)
{
    if (silent)
        m_silent.insert(code);
    else
        m_silent.remove(code);
}

void FakeProcessor::inject(const FakeFault& fault)
{
    // Each fault starts with zero matches and zero firings; handle() counts both.
    m_faults.append(ArmedFault{fault, 0, 0});
}

void FakeProcessor::clearFaults()
{
    m_faults.clear();
}

QList<ReceivedFrame> FakeProcessor::received() const
{
    QMutexLocker lock(&m_recordLock);
    return m_received;
}

QList<ReceivedFrame> FakeProcessor::receivedWithoutResends() const
{
    QList<ReceivedFrame> frames;
    for (const ReceivedFrame& f : received())
        if (frames.isEmpty() || frames.last().bytes != f.bytes)
            frames.append(f);
    return frames;
}

QList<std::uint8_t> FakeProcessor::receivedCodes() const
{
    QMutexLocker lock(&m_recordLock);
    QList<std::uint8_t> codes;
    for (const ReceivedFrame& f : m_received)
        codes.append(f.code);
    return codes;
}

int FakeProcessor::receivedCount() const
{
    QMutexLocker lock(&m_recordLock);
    return int(m_received.size());
}

void FakeProcessor::clearReceived()
{
    QMutexLocker lock(&m_recordLock);
    m_received.clear();
}

bool FakeProcessor::waitForFrames(int count, int timeoutMs) const
{
    // Polls receivedCount(), so it counts every frame including resends, and returns what
    // WaitUntil reports.
    return test::WaitUntil([&] { return receivedCount() >= count; }, timeoutMs);
}

void FakeProcessor::resetLink(const QObject* endpoint)
{
    // Drops any partial frame for the endpoint and bumps its generation, which cancels its pending
    // delayed writes and closes.
    m_rx.remove(endpoint);
    ++m_generation[endpoint];
}

void FakeProcessor::receive(const QByteArray& bytes, const QObject* endpoint)
{
    // Captured before handling, so the loop can tell whether a frame's fault reset the link.
    const quint64 generation = m_generation.value(endpoint);
    // Bytes left over from earlier calls are joined with the new ones, so a frame may arrive
    // across several reports.
    QByteArray rx = m_rx.value(endpoint) + bytes;
    for (;;) {
        const qsizetype start = rx.indexOf("\x10\x02");
        if (start < 0) {
            // Keep a trailing 0x10: it may be the first half of the next start.
            rx = rx.endsWith('\x10') ? QByteArray("\x10") : QByteArray();
            break;
        }
        // Anything before the start marker is discarded as noise.
        rx.remove(0, start);
        // The length byte sits at index 4, so fewer than 5 bytes cannot be judged yet.
        if (rx.size() < 5)
            break;
        const int len = byteAt(rx, 4);
        if (len == 0) {
            // Can never be a frame: look for the next start instead.
            rx.remove(0, 2);
            continue;
        }
        // A length byte of 3 means 3 + FrameOverhead bytes in all; until that many have arrived,
        // the rest waits for the next call.
        const int total = len + FrameOverhead;
        if (rx.size() < total)
            break;
        const QByteArray frameBytes = rx.left(total);
        rx.remove(0, total);
        // Saved before onFrame because handling may reset the link; the generation check then
        // returns without writing back stale bytes.
        m_rx[endpoint] = rx;
        onFrame(frameBytes, endpoint);
        // A fault may have dropped the connection while handling the frame.
        if (m_generation.value(endpoint) != generation)
            return;
    }
    m_rx[endpoint] = rx;
}

void FakeProcessor::onFrame(const QByteArray& bytes, const QObject* endpoint)
{
    // Parsed only to check the frame's markers; the fields below are read straight from the bytes.
    const LCmd cmd(bytes, FrameMode::Framed);
    ReceivedFrame f;
    f.source = byteAt(bytes, 2);
    f.destination = byteAt(bytes, 3);
    f.code = byteAt(bytes, 5);
    // The length byte counts the code byte plus the payload, hence one less for the payload.
    f.payload = bytes.mid(6, byteAt(bytes, 4) - 1);
    f.bytes = bytes;
    std::uint8_t check = 0;
    // Expected checksum is the XOR of every byte except the last, compared against the last.
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
        check ^= byteAt(bytes, i);
    f.checkOk = check == byteAt(bytes, bytes.size() - 1);
    // Milliseconds since this processor was constructed.
    f.atMs = m_clock.elapsed();
    f.endpoint = endpoint;
    {
        QMutexLocker lock(&m_recordLock);
        m_received.append(f);
    }
    // Emitted after recording, so a connected slot already finds the frame in received().
    emit frameReceived(f);
    // A frame with broken end markers is noise to a processor: no answer.
    if (cmd.IsValid())
        handle(f);
}

QByteArray FakeProcessor::frame(std::uint8_t code, const QByteArray& payload) const
{
    // The encoder writes requests (source 0, destination = ID); a reply has
    // them the other way round. Swapping two bytes keeps the XOR right.
    QByteArray bytes = EncodeFrame(ReplyRecord(m_deviceId, code, payload.left(MaxPayloadLength)));
    std::swap(bytes[2], bytes[3]);
    return bytes;
}

QByteArray FakeProcessor::ack() const
{
    return frame(RspAck, {});
}

QByteArray FakeProcessor::blockReply(std::uint8_t code, const QByteArray& stream, int block) const
{
    // Block 2 answers with byte 2 followed by stream bytes 2*BlockSize up to 3*BlockSize; a block
    // at or beyond BlockCount gets its number alone.
    QByteArray payload(1, static_cast<char>(block));
    if (block < BlockCount)
        payload.append(stream.mid(block * BlockSize, BlockSize));
    return frame(code, payload);
}

// Expects n in 1..PresetCount; the caller checks it.
void FakeProcessor::storeScene(int n)
{
    QByteArray stream = m_scene;
    stream[0] = static_cast<char>(0xFF);
    m_presets[n - 1] = stream;
    m_names[n - 1] = stream.mid(2, NameSize);
}

QByteArray FakeProcessor::replyTo(const ReceivedFrame& request)
{
    const QByteArray& p = request.payload;
    // An empty result means no reply. Silent codes return before the switch, so their state
    // changes are skipped too: a silenced CmdSetLock does not lock.
    if (m_silent.contains(request.code))
        return {};
    switch (request.code) {
    case CmdConnect:
        return frame(RspConnect, {});
    case CmdIdentify:
        return frame(RspIdentify, m_identify);
    case CmdGetCurrentPreset:
        return frame(RspCurrentPreset, QByteArray(1, static_cast<char>(m_currentPreset)));
    case CmdKeepAlive:
    case CmdDisconnect:
        return ack();
    case CmdLockStatus: {
        QByteArray status(6, '\0');
        // Only byte 5 of the six-byte status carries the lock flag.
        status[5] = m_locked ? 1 : 0;
        return frame(RspLockStatus, status);
    }
    case CmdPassSubmit: {
        const std::uint8_t kind = byteAt(p, 0);
        // Only kind 0 compares the password; any other kind is echoed back with a failed result.
        const bool match = kind == 0 && p.size() >= 5 && p.mid(1, 4) == m_password;
        if (match)
            m_locked = false;
        QByteArray result(2, '\0');
        result[0] = static_cast<char>(kind);
        result[1] = match ? 1 : 0;
        return frame(RspPassResult, result);
    }
    case CmdSetLock:
        m_password = fixed(p, 4);
        m_locked = true;
        return ack();
    case CmdReadPresetFlags: {
        QByteArray flags(PresetCount, '\0');
        for (int i = 0; i < PresetCount; ++i)
            flags[i] = m_presets[i].isEmpty() ? '\0' : static_cast<char>(0xFF);
        return frame(RspPresetFlags, flags);
    }
    case CmdReadPresetName: {
        // Preset indexes here are 0-based, unlike setPreset; an out-of-range index is answered
        // with a zero name.
        const int i = byteAt(p, 0);
        QByteArray payload(1, static_cast<char>(i));
        payload.append(i < PresetCount ? fixed(m_names[i], NameSize) : QByteArray(NameSize, '\0'));
        return frame(RspPresetName, payload);
    }
    case CmdReadSceneBlock:
        return blockReply(RspSceneBlock, m_scene, byteAt(p, 0));
    case CmdSelectPreset:
        // Chooses the 1-based slot later read by CmdReadPresetBlock; an unused slot reads as
        // zeros.
        m_selectedPreset = byteAt(p, 0);
        return ack();
    case CmdReadPresetBlock:
        return blockReply(RspPresetBlock, presetStream(m_selectedPreset), byteAt(p, 0));
    case CmdRecallPreset: {
        const int n = byteAt(p, 0);
        // Preset 0 loads the default stream and a used preset loads its own. An unused preset
        // leaves the scene as it was, yet still becomes current.
        if (n == 0)
            m_scene = defaultStream();
        else if (isPresetUsed(n))
            m_scene = m_presets[n - 1];
        m_currentPreset = n;
        return ack();
    }
    case CmdStorePreset: {
        const int n = byteAt(p, 0);
        // An out-of-range preset is acknowledged without storing anything.
        if (n >= 1 && n <= PresetCount) {
            storeScene(n);
            m_currentPreset = n;
        }
        return ack();
    }
    case CmdPresetName:
        // The scene's name lives at bytes 2 onward and is space-padded.
        m_scene.replace(2, NameSize, fixed(p, NameSize, ' '));
        return ack();
    case CmdFactoryReset:
        factoryReset();
        return ack();
    case CmdDownload: {
        const int block = byteAt(p, 0);
        const int index = byteAt(p, 1);
        // Blocks may come in any order into a 0-based slot. The name is taken only when the last
        // block lands, and out-of-range requests still get their block number back.
        if (block < BlockCount && index < PresetCount) {
            QByteArray& slot = m_presets[index];
            if (slot.isEmpty())
                slot = QByteArray(StreamSize, '\0');
            const QByteArray data = p.mid(2, BlockSize);
            slot.replace(block * BlockSize, data.size(), data);
            if (block == BlockCount - 1)
                m_names[index] = slot.mid(2, NameSize);
        }
        return frame(RspDownloadBlock, QByteArray(1, static_cast<char>(block)));
    }
    case CmdReadEeprom: {
        // Two-byte little-endian address and a one-byte count; mid() clips a read that runs past
        // the end.
        const int address = byteAt(p, 0) | (byteAt(p, 1) << 8);
        const int count = byteAt(p, 2);
        return frame(RspEepromData, address < EepromSize ? m_eeprom.mid(address, count) : QByteArray());
    }
    case CmdWriteEeprom: {
        const int address = byteAt(p, 0) | (byteAt(p, 1) << 8);
        const int count = byteAt(p, 2);
        setEeprom(address, p.mid(3, count));
        return ack();
    }
    case CmdCopyChannel: {
        const int source = byteAt(p, 0);
        const int target = byteAt(p, 1);
        // Settings are copied only between two output channels or two channels that are not
        // outputs.
        if (IsValidChannel(source) && IsValidChannel(target) && IsOutputChannel(source) == IsOutputChannel(target)) {
            LUnitControl scene;
            scene.SetImage(imageOf(m_scene));
            scene.CopyChannelSettings(source, target);
            m_scene.replace(0, ImageSize, bytesOf(scene.GetImage()));
        }
        return ack();
    }
    case CmdReadLevels:
        return frame(RspLevels, m_levels);
    default:
        // Every code not handled above is treated as a parameter write and answered as
        // m_plainReply says.
        applyParameter(request);
        return m_plainReply == PlainReply::Ack ? ack() : frame(request.code, {});
    }
}

// The setters of the editor's own model store a value into the edited
// channel's whole link group, as the processor does with what it receives.
// Values outside the image (a bad channel or band) change nothing.
void FakeProcessor::applyParameter(const ReceivedFrame& request)
{
    const QByteArray& p = request.payload;
    // Every parameter command carries its channel in payload byte 0.
    const int ch = byteAt(p, 0);
    const bool channel = IsValidChannel(ch);
    const bool input = IsInputChannel(ch);
    const bool output = IsOutputChannel(ch);
    LUnitControl scene;
    // The scene model is rebuilt from the stream on each call, and its image is written back at
    // the end.
    scene.SetImage(imageOf(m_scene));
    switch (request.code) {
    case CmdComp:
        if (output)
            scene.SetComp(ch, {wordAt(p, 1), wordAt(p, 3), wordAt(p, 5), wordAt(p, 7), wordAt(p, 9)});
        break;
    case CmdLowPass:
        if (channel) {
            // Reads the whole crossover first so its other fields keep their values.
            Crossover x = scene.GetCrossover(ch);
            x.LowPassFreq = wordAt(p, 1);
            x.LowPassSlope = byteAt(p, 3);
            scene.SetLowPass(ch, x);
        }
        break;
    case CmdHighPass:
        if (channel)
            scene.SetHighPass(ch, wordAt(p, 1), byteAt(p, 3));
        break;
    case CmdPeq:
        // Byte 1 selects the PEQ band and must be below the channel's band count.
        if (channel && byteAt(p, 1) < PeqBandCount(ch))
            scene.SetPeq(ch, byteAt(p, 1), {wordAt(p, 2), wordAt(p, 4), byteAt(p, 6), byteAt(p, 7)}, byteAt(p, 8));
        break;
    case CmdGain:
        if (channel)
            scene.SetGain(ch, wordAt(p, 1));
        break;
    case CmdMute:
        if (channel)
            scene.SetMute(ch, byteAt(p, 1));
        break;
    case CmdPolarity:
        if (channel)
            scene.SetPolarity(ch, byteAt(p, 1));
        break;
    case CmdDelay:
        if (channel)
            scene.SetDelay(ch, wordAt(p, 1));
        break;
    case CmdDelayUnit:
        scene.SetDelayUnit(ch);
        break;
    case CmdLink:
        if (channel)
            scene.SetLink(ch, byteAt(p, 1));
        break;
    case CmdChannelName:
        if (channel)
            scene.SetName(ch, p.mid(1, ChannelNameLength));
        break;
    case CmdGate:
        if (input)
            scene.SetGate(ch, {wordAt(p, 1), wordAt(p, 3), wordAt(p, 5), wordAt(p, 7)});
        break;
    case CmdLimit:
        if (output)
            scene.SetLimit(ch, {wordAt(p, 1), wordAt(p, 3), wordAt(p, 5), wordAt(p, 7)});
        break;
    case CmdMix:
        if (output && byteAt(p, 1) < InputCount)
            scene.SetMix(ch, byteAt(p, 1), wordAt(p, 2));
        break;
    case CmdGeq:
        if (input && byteAt(p, 1) < GeqBands)
            scene.SetGeq(ch, byteAt(p, 1), wordAt(p, 2));
        break;
    case CmdPeqBypass:
        if (channel)
            scene.SetPeqBypassMask(ch, withBit(scene.GetPeqBypassMask(ch), KindBit(ch), byteAt(p, 1) != 0));
        break;
    case CmdGeqBypass:
        if (input)
            scene.SetGeqBypassMask(withBit(scene.GetGeqBypassMask(), ch, byteAt(p, 1) != 0));
        break;
    default:
        break;
    }
    ParameterImage image = scene.GetImage();
    // Work mode and matrix words are set directly in the image, after the model's setters have
    // run.
    switch (request.code) {
    case CmdWorkMode:
        image.SetWord(ImageOffset::WorkMode, byteAt(p, 0));
        image.SetWord(ImageOffset::SineFrequency, byteAt(p, 1));
        break;
    case CmdMatrix:
        if (output)
            image.SetWord(MatrixOffset(ch), byteAt(p, 1));
        break;
    default:
        break;
    }
    m_scene.replace(0, ImageSize, bytesOf(image));
}

void FakeProcessor::handle(const ReceivedFrame& request)
{
    // With m_ownIdOnly set, frames for other IDs are ignored entirely, so they neither count
    // toward faults nor get an answer.
    if (m_ownIdOnly && request.destination != m_deviceId && request.destination != BroadcastDeviceId)
        return;

    QList<FakeFault> fired;
    for (ArmedFault& armed : m_faults) {
        const FakeFault& f = armed.fault;
        // A negative code matches any command; the payload prefix must match too.
        if (f.code >= 0 && f.code != request.code)
            continue;
        if (!request.payload.startsWith(f.payloadPrefix))
            continue;
        ++armed.matched;
        // Matches are counted before filtering. With first 2 and count 1, a fault fires on the
        // second match only; a count of 0 never stops it.
        if (armed.matched < f.first || (f.count > 0 && armed.fired >= f.count))
            continue;
        ++armed.fired;
        fired.append(f);
    }
    // Sorting by action applies transformations in a fixed order whatever the injection order;
    // faults with the same action keep their injection order.
    std::stable_sort(fired.begin(), fired.end(),
                     [](const FakeFault& a, const FakeFault& b) { return a.action < b.action; });

    // The reply and its state change happen before any fault applies, so a dropped reply still
    // changes the model.
    QByteArray reply = replyTo(request);
    QByteArray ahead;
    int delay = 0;
    const FakeFault* splitBy = nullptr;
    const FakeFault* closeBy = nullptr;
    for (const FakeFault& f : std::as_const(fired)) {
        switch (f.action) {
        case FakeFault::Action::ReplyCode:
            // A silent request has no reply to recode, so the fault does nothing then.
            if (!reply.isEmpty())
                reply = frame(f.newCode, LCmd(reply, FrameMode::Framed).GetPayload());
            break;
        case FakeFault::Action::ReplacePayload:
        case FakeFault::Action::PayloadSize:
            if (!reply.isEmpty()) {
                const LCmd parsed(reply, FrameMode::Framed);
                const QByteArray payload = f.action == FakeFault::Action::ReplacePayload
                                               ? f.bytes
                                               : fixed(parsed.GetPayload(), f.size, Filler);
                reply = frame(parsed.GetCode(), payload);
            }
            break;
        case FakeFault::Action::ForeignSource:
            if (!reply.isEmpty()) {
                const std::uint8_t old = byteAt(reply, 2);
                reply[2] = static_cast<char>(f.sourceId);
                // The checksum is patched by XORing out the old source and XORing in the new: from
                // 0x01 to 0x05 flips checksum bits 0x04.
                reply[reply.size() - 1] = static_cast<char>(byteAt(reply, reply.size() - 1) ^ old ^ f.sourceId);
            }
            break;
        case FakeFault::Action::Corrupt: {
            // Negative indexes count from the end, so -1 hits the checksum byte.
            const qsizetype i = f.byteIndex < 0 ? reply.size() + f.byteIndex : f.byteIndex;
            if (i >= 0 && i < reply.size())
                reply[i] = static_cast<char>(byteAt(reply, i) ^ f.mask);
            break;
        }
        case FakeFault::Action::Drop:
            reply.clear();
            break;
        case FakeFault::Action::Duplicate:
            // Doubles the reply as it stands at this point in the sorted order.
            reply += reply;
            break;
        case FakeFault::Action::LenZero: {
            // A frame whose length byte is 0 is sent ahead of the reply without a recomputed
            // checksum; receive() skips past such a start.
            QByteArray bad = frame(request.code, {});
            bad[4] = '\0';
            ahead.append(bad);
            break;
        }
        case FakeFault::Action::Noise:
            ahead.append(f.bytes);
            break;
        case FakeFault::Action::Delay:
            // The delays of several Delay faults add up.
            delay += f.delayMs;
            break;
        case FakeFault::Action::Split:
            // If several Split or CloseConnection faults fire, the last one in the sorted list
            // wins.
            splitBy = &f;
            break;
        case FakeFault::Action::CloseConnection:
            closeBy = &f;
            break;
        }
    }

    const QByteArray out = ahead + reply;
    const QObject* to = request.endpoint;
    if (closeBy) {
        // Closing takes precedence over splitting. Up to closeAfter bytes are written before the
        // close, both with the same delay.
        if (closeBy->closeAfter > 0)
            writeLater(out.left(closeBy->closeAfter), delay, to);
        closeLater(delay, to);
        return;
    }
    if (out.isEmpty())
        return;
    // Splitting happens only strictly inside the output. For 20 bytes with splitAt 8, pause 50 and
    // delay 10, 8 bytes leave at 10 ms and 12 bytes at 60 ms.
    if (splitBy && splitBy->splitAt > 0 && splitBy->splitAt < out.size()) {
        writeLater(out.left(splitBy->splitAt), delay, to);
        writeLater(out.mid(splitBy->splitAt), delay + splitBy->pauseMs, to);
        return;
    }
    writeLater(out, delay, to);
}

void FakeProcessor::sendUnsolicited(std::uint8_t code, const QByteArray& payload, const QObject* endpoint)
{
    // An unsolicited frame leaves at once, with no faults applied.
    writeLater(frame(code, payload), 0, endpoint);
}

void FakeProcessor::writeLater(const QByteArray& bytes, int delayMs, const QObject* endpoint)
{
    // Zero delay emits synchronously, inside the caller; from handle() that is still within
    // receive().
    if (delayMs <= 0) {
        emit bytesOut(bytes, endpoint);
        return;
    }
    // The generation is captured so that a link reset before the timer fires discards this write.
    const quint64 generation = m_generation.value(endpoint);
    QTimer::singleShot(delayMs, this, [this, bytes, generation, endpoint] {
        if (generation == m_generation.value(endpoint))
            emit bytesOut(bytes, endpoint);
    });
}

void FakeProcessor::closeLater(int delayMs, const QObject* endpoint)
{
    if (delayMs <= 0) {
        emit closeRequested(endpoint);
        return;
    }
    // The same generation check drops a pending close after the link has been reset.
    const quint64 generation = m_generation.value(endpoint);
    QTimer::singleShot(delayMs, this, [this, generation, endpoint] {
        if (generation == m_generation.value(endpoint))
            emit closeRequested(endpoint);
    });
}

} // namespace marlo
