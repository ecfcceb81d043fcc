#pragma once

#include <QtGlobal>

namespace marlo {

// The one reply a transfer sequence waits for next: its command code and, for
// the numbered replies (preset names, scene, preset and download blocks), the
// number that was asked for.
//
// A processor that answers later than the link's reply time-out answers the
// link's resend as well. The second answer arrives once the sequence has asked
// for the next step; taken as a step, it would ask for that next step again,
// and every late step would double the requests that follow it. Only the reply
// awaited leads a sequence on; any other is a stale duplicate.
class AwaitedReply {
public:
    // Matches the awaited reply whatever number it was asked with.
    static constexpr int AnyNumber = -1;

    void Expect(quint8 code, int number = AnyNumber)
    {
        FAwaiting = true;
        FCode = code;
        FNumber = number;
    }
    void Clear() { FAwaiting = false; }

    bool Awaits(quint8 code, int number = AnyNumber) const
    {
        return FAwaiting && FCode == code && (number == AnyNumber || FNumber == AnyNumber || FNumber == number);
    }

private:
    bool FAwaiting = false;
    quint8 FCode = 0;
    int FNumber = AnyNumber;
};

}  // namespace marlo
