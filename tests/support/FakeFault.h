#pragma once

#include <QByteArray>
#include <cstdint>

namespace marlo {

// One misbehaviour of the fake processor, armed with FakeProcessor::inject().
//
// A fault picks requests by an optional command code and payload prefix, and
// fires from the nth such request on, for `times` requests (0 = for ever).
// Several faults may fire on one request; they act in the order of Action,
// so "corrupt" and "split" combine.
//
//   fake.inject(FakeFault::drop().onCode(CmdIdentify));          // first identify
//   fake.inject(FakeFault::delay(300).onCode(CmdReadLevels).always());
//   fake.inject(FakeFault::closeConnection(20).onCode(CmdReadSceneBlock).nth(4));
//   fake.inject(FakeFault::foreignSource(7).nth(1));             // first request of all
struct FakeFault {
    // Listed in the order in which they act on one reply.
    enum class Action {
        ReplyCode,       // reply carries command code `newCode` (payload and source kept)
        ReplacePayload,  // reply payload replaced by `bytes` (code and source kept)
        PayloadSize,     // reply payload cut or padded to `size` bytes
        ForeignSource,   // reply carries source `sourceId` (check byte kept right)
        Corrupt,         // reply byte `byteIndex` (negative: from the end) XOR `mask`
        Drop,            // no reply (what Noise and LenZero add still goes out)
        Duplicate,       // reply written twice
        LenZero,         // a LEN 0 frame goes out ahead of the reply
        Noise,           // `bytes` go out ahead of the reply
        Delay,           // everything goes out after delayMs
        Split,           // written in two writes: `splitAt` bytes, pause, the rest
        CloseConnection, // `closeAfter` bytes are written, then the link is dropped
    };

    Action action = Action::Drop;

    // Which requests: the code (-1: any), a payload prefix, from the nth match on.
    int code = -1;
    QByteArray payloadPrefix;
    int first = 1;
    int count = 1;

    int delayMs = 0;
    int byteIndex = 0;
    std::uint8_t mask = 0xFF;
    std::uint8_t sourceId = 0;
    std::uint8_t newCode = 0;
    int size = 0;
    int splitAt = 3;
    int pauseMs = 50;
    int closeAfter = 0;
    QByteArray bytes;

    static FakeFault drop() { return make(Action::Drop); }
    static FakeFault delay(int ms)
    {
        FakeFault f = make(Action::Delay);
        f.delayMs = ms;
        return f;
    }
    static FakeFault corrupt(int index, std::uint8_t xorMask = 0xFF)
    {
        FakeFault f = make(Action::Corrupt);
        f.byteIndex = index;
        f.mask = xorMask;
        return f;
    }
    // End markers 10 04 instead of 10 03: the frame fails the good-frame test.
    static FakeFault badEndMarker() { return corrupt(-2, 0x07); }
    static FakeFault foreignSource(std::uint8_t id)
    {
        FakeFault f = make(Action::ForeignSource);
        f.sourceId = id;
        return f;
    }
    // Another reply than the one the request asks for.
    static FakeFault replyCode(std::uint8_t code)
    {
        FakeFault f = make(Action::ReplyCode);
        f.newCode = code;
        return f;
    }
    // E.g. a block number of 15, a name index of 20, NaN levels.
    static FakeFault replacePayload(const QByteArray& payload)
    {
        FakeFault f = make(Action::ReplacePayload);
        f.bytes = payload;
        return f;
    }
    static FakeFault payloadSize(int bytes)
    {
        FakeFault f = make(Action::PayloadSize);
        f.size = bytes;
        return f;
    }
    // A block reply with more data than a block holds (the block byte + dataBytes).
    static FakeFault oversizeBlock(int dataBytes = 200) { return payloadSize(1 + dataBytes); }
    static FakeFault lenZero() { return make(Action::LenZero); }
    static FakeFault noise(const QByteArray& junk)
    {
        FakeFault f = make(Action::Noise);
        f.bytes = junk;
        return f;
    }
    static FakeFault split(int firstBytes, int pause = 50)
    {
        FakeFault f = make(Action::Split);
        f.splitAt = firstBytes;
        f.pauseMs = pause;
        return f;
    }
    static FakeFault duplicate() { return make(Action::Duplicate); }
    static FakeFault closeConnection(int bytesFirst = 0)
    {
        FakeFault f = make(Action::CloseConnection);
        f.closeAfter = bytesFirst;
        return f;
    }

    FakeFault& onCode(int c)
    {
        code = c;
        return *this;
    }
    FakeFault& withPayloadPrefix(const QByteArray& prefix)
    {
        payloadPrefix = prefix;
        return *this;
    }
    // Fires first on the nth matching request (1-based).
    FakeFault& nth(int n)
    {
        first = n;
        return *this;
    }
    FakeFault& times(int n)
    {
        count = n;
        return *this;
    }
    FakeFault& always()
    {
        count = 0;
        return *this;
    }

private:
    static FakeFault make(Action a)
    {
        FakeFault f;
        f.action = a;
        return f;
    }
};

} // namespace marlo
