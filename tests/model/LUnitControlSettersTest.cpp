/*
 * Drives LUnitControl setters against a RecordingUnitHost and checks three results of each edit:
 * the bytes written into the parameter image, the frames handed to the host, and the channels
 * marked as having dirty curves. Link masks are loaded first through WithLinks, because a setter
 * stores into every channel of the edited channel's link group while its frame names only the
 * edited channel. Further tests cover the host's device ID, the host's updating state, how groups
 * and leaders follow from the masks, out-of-range arguments reported to a counting contract
 * handler, and a model with no host.
 */
#include "model/ContractCheck.h"
#include "model/LUnitControl.h"

#include "HexBytes.h"
#include "support/model/RecordingUnitHost.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace marlo {
namespace {

using test::Hex;
using test::RecordingUnitHost;
using test::ToHex;

using Links = std::array<int, ChannelCount>;
// Each channel's mask holds only its own bit within its kind, as the cases read it: 1 and 2 for
// the two inputs, and 1, 2, 4 and 8 for the four outputs, so nothing is linked.
constexpr Links DefaultLinks = {1, 2, 1, 2, 4, 8};

// Code and payload of a recorded frame.
std::string Body(const QByteArray& frame)
{
    // Drops the five leading bytes (start marker, two ID bytes and LEN) and the last three (end
    // marker and check byte); a 12-byte gain frame leaves four bytes, the code 34 and its payload.
    return ToHex(frame.mid(5, frame.size() - 8));
}

// Builds a default image whose link-mask words hold the given masks; the model and the expected
// image both start from it, so only the setter's writes can differ.
ParameterImage WithLinks(const Links& links)
{
    ParameterImage image = DefaultImage;
    for (int c = 0; c < ChannelCount; ++c)
        image.SetWord(LinkMaskOffset(c), static_cast<std::uint16_t>(links[c]));
    return image;
}

// An expected write: the bytes that must appear at an image offset after the edit.
struct Write {
    int offset;
    const char* bytes;
};

struct Frame {
    const char* body; // code, then payload
    // The flag the setter passes with the frame; only the link and name cases expect true.
    bool noCoalesce;
};

// One setter case: the masks to load, the edit, the expected writes over the loaded image, the
// frames in order, and the dirty curves.
struct SetterCase {
    const char* name;
    Links links;
    std::function<void(LUnitControl&)> act;
    std::vector<Write> writes;
    std::vector<Frame> frames;
    // The channels the model marked on the host, in call order; a channel marked twice appears
    // twice.
    std::vector<int> dirty;
};

TEST(LUnitControlSettersTest, SettersStoreIntoTheLinkGroupAndSendForTheEditedChannel)
{
    // Words are little-endian in the image and in payloads: gain 300 is 0x012C, written as 2C 01.
    const SetterCase cases[] = {
        {"gain on an unlinked output", DefaultLinks, [](LUnitControl& m) { m.SetGain(4, 300); },
         {{588, "2C 01"}}, {{"34 04 2C 01", false}}, {}},
        {"gate through the input leader", {3, 0, 1, 2, 4, 8},
         [](LUnitControl& m) { m.SetGate(0, GateParams{1, 2, 3, 4}); },
         {{24, "01 00 02 00 03 00 04 00"}, {164, "01 00 02 00 03 00 04 00"}},
         {{"3E 00 01 00 02 00 03 00 04 00", false}}, {}},
        {"mute through the input leader", {3, 0, 1, 2, 4, 8}, [](LUnitControl& m) { m.SetMute(0, 1); },
         {{696, "03 00"}}, {{"35 00 01", false}}, {}},
        {"peq band bypass through the leader", {3, 0, 1, 2, 4, 8},
         [](LUnitControl& m) { m.SetPeq(0, 2, PeqBand{130, 100, 20, 1}, 1); },
         {{106, "82 00 64 00 14 01"}, {246, "82 00 64 00 14 01"}, {700, "04 00 04 00"}},
         {{"33 00 02 82 00 64 00 14 01 01", false}}, {0}},
        {"peq with bypass 0 clears the bit", DefaultLinks,
         [](LUnitControl& m) {
             // The first call sets the band's bypass bit and the second must clear it, so the
             // image ends as it began while both frames and both dirty marks remain.
             m.SetPeq(0, 2, PeqBand{120, 101, 35, 0}, 1);
             m.SetPeq(0, 2, PeqBand{120, 101, 35, 0}, 0);
         },
         {}, {{"33 00 02 78 00 65 00 23 00 01", false}, {"33 00 02 78 00 65 00 23 00 00", false}}, {0, 0}},
        // A member edited directly stores into its whole group, as its
        // controls and the processor show it.
        {"delay on an input member", {3, 0, 1, 2, 4, 8}, [](LUnitControl& m) { m.SetDelay(1, 96); },
         {{152, "60 00"}, {292, "60 00"}}, {{"38 01 60 00", false}}, {}},
        {"delay on an output member", {1, 2, 3, 0, 4, 8}, [](LUnitControl& m) { m.SetDelay(3, 96); },
         {{392, "60 00"}, {492, "60 00"}}, {{"38 03 60 00", false}}, {}},
        // The leader joins the group it names even without its own bit, as
        // the link matrix shows it.
        {"a leader found for a member need not hold its own bit", {1, 2, 1, 12, 0, 0}, [](LUnitControl& m) { m.SetGain(5, 100); },
         {{488, "64 00"}, {588, "64 00"}, {688, "64 00"}}, {{"34 05 64 00", false}}, {}},
        // A channel in two groups is stored as the member of the first.
        {"a member claimed twice", {1, 2, 3, 3, 4, 8}, [](LUnitControl& m) { m.SetGain(3, 100); },
         {{388, "64 00"}, {488, "64 00"}}, {{"34 03 64 00", false}}, {}},
        {"a leader naming a channel to its left", {1, 2, 1, 3, 4, 8}, [](LUnitControl& m) { m.SetGain(3, 100); },
         {{488, "64 00"}}, {{"34 03 64 00", false}}, {}},
        {"orphan stands alone", {1, 2, 1, 2, 0, 8}, [](LUnitControl& m) { m.SetGain(4, 300); },
         {{588, "2C 01"}}, {{"34 04 2C 01", false}}, {}},
        {"comp to all four outputs", {1, 2, 15, 0, 0, 0},
         [](LUnitControl& m) { m.SetComp(2, CompParams{3, 9, 99, 6, 200}); },
         {{370, "03 00 09 00 63 00 06 00 C8 00"}, {470, "03 00 09 00 63 00 06 00 C8 00"},
          {570, "03 00 09 00 63 00 06 00 C8 00"}, {670, "03 00 09 00 63 00 06 00 C8 00"}},
         {{"30 02 03 00 09 00 63 00 06 00 C8 00", false}}, {}},
        {"limit", DefaultLinks, [](LUnitControl& m) { m.SetLimit(5, LimitParams{1, 20, 3, 100}); },
         {{680, "01 00 14 00 03 00 64 00"}}, {{"3F 05 01 00 14 00 03 00 64 00", false}}, {}},
        {"polarity", DefaultLinks, [](LUnitControl& m) { m.SetPolarity(5, 1); }, {{690, "01 00"}},
         {{"36 05 01", false}}, {}},
        {"geq through the leader", {3, 0, 1, 2, 4, 8}, [](LUnitControl& m) { m.SetGeq(1, 30, 130); },
         {{92, "82 00"}, {232, "82 00"}}, {{"48 01 1E 82 00", false}}, {1}},
        {"high pass", DefaultLinks, [](LUnitControl& m) { m.SetHighPass(2, 100, 5); },
         {{310, "64 00"}, {314, "05"}}, {{"32 02 64 00 05", false}}, {2}},
        // Only the low-pass half of the record is taken.
        {"low pass keeps the high pass", DefaultLinks,
         [](LUnitControl& m) { m.SetLowPass(0, Crossover{111, 222, 7, 9}); }, {{144, "DE 00"}, {147, "09"}},
         {{"31 00 DE 00 09", false}}, {0}},
        {"matrix sends the whole word", DefaultLinks, [](LUnitControl& m) { m.SetMatrix(2, 1, true); },
         {{304, "03 00"}}, {{"3A 02 03", false}}, {}},
        {"matrix clears a source", DefaultLinks, [](LUnitControl& m) { m.SetMatrix(3, 1, false); },
         {{404, "00 00"}}, {{"3A 03 00", false}}, {}},
        {"mix stays on its output", {1, 2, 3, 0, 4, 8}, [](LUnitControl& m) { m.SetMix(2, 1, 100); },
         {{308, "64 00"}}, {{"41 02 01 64 00", false}}, {}},
        {"link is never coalesced", DefaultLinks, [](LUnitControl& m) { m.SetLink(2, 3); }, {{394, "03 00"}},
         {{"3B 02 03", true}}, {}},
        {"name is never coalesced", DefaultLinks, [](LUnitControl& m) { m.SetName(0, "Kick"); },
         {{16, "4B 69 63 6B 00 00 00 00"}}, {{"3D 00 4B 69 63 6B 00 00 00 00", true}}, {}},
        {"delay unit", DefaultLinks, [](LUnitControl& m) { m.SetDelayUnit(2); }, {{716, "02 00"}},
         {{"15 02", false}}, {}},
        {"output peq bypass is stored only", DefaultLinks, [](LUnitControl& m) { m.SetPeqBypassMask(4, 5); },
         {{720, "05 00"}}, {}, {}},
        {"input peq bypass is stored only", DefaultLinks, [](LUnitControl& m) { m.SetPeqBypassMask(1, 2); },
         {{718, "02 00"}}, {}, {}},
        {"geq bypass is stored only", DefaultLinks, [](LUnitControl& m) { m.SetGeqBypassMask(2); },
         {{722, "02 00"}}, {}, {}},
    };
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingUnitHost host;
        host.DeviceId = 1;
        LUnitControl model(&host);
        // The masks go in through SetImage, which sends nothing here, because the frame count is
        // checked against the setter's frames alone.
        model.SetImage(WithLinks(c.links));
        c.act(model);

        // Every image byte is compared, so a setter that also writes somewhere outside its
        // expected places fails.
        ParameterImage expected = WithLinks(c.links);
        for (const Write& w : c.writes) {
            const QByteArray bytes = Hex(w.bytes);
            expected.SetBytes(w.offset, bytes.constData(), static_cast<int>(bytes.size()));
        }
        for (int i = 0; i < ImageSize; ++i)
            EXPECT_EQ(model.GetImage().Bytes[i], expected.Bytes[i]) << "image byte " << i;

        ASSERT_EQ(host.Commands.size(), c.frames.size());
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            // Only the code and payload are compared here; the ID byte and the whole frame are
            // pinned in the next test.
            EXPECT_EQ(Body(host.Commands[i].Frame), ToHex(Hex(c.frames[i].body)));
            EXPECT_EQ(host.Commands[i].NoCoalesce, c.frames[i].noCoalesce);
            EXPECT_EQ(host.Commands[i].Mode, FrameMode::Framed);
        }
        EXPECT_EQ(host.DirtyCurves, c.dirty);
    }
}

TEST(LUnitControlSettersTest, RecordsCarryTheHostsDeviceId)
{
    RecordingUnitHost host;
    host.DeviceId = 0x1FA; // only the low byte addresses the processor
    LUnitControl model(&host);
    model.SetGain(4, 300);
    ASSERT_EQ(host.Commands.size(), 1u);
    // The fourth byte of the frame carries FA, the low byte of 0x1FA.
    EXPECT_EQ(ToHex(host.Commands[0].Frame), "10 02 00 FA 04 34 04 2C 01 10 03 E2");
}

TEST(LUnitControlSettersTest, WhileUpdatingSettersStoreAndMarkButSendNothing)
{
    RecordingUnitHost host;
    // With Updating set, the host must receive no frames, yet the image takes every edit and the
    // curve marks for the PEQ and high-pass edits still arrive.
    host.Updating = true;
    LUnitControl model(&host);
    model.SetPeq(0, 2, PeqBand{130, 100, 20, 1}, 1);
    model.SetGain(3, 100);
    model.SetLink(2, 3);
    model.SetName(1, "Vox");
    model.SetHighPass(5, 10, 3);
    EXPECT_TRUE(host.Commands.empty());
    EXPECT_EQ(host.DirtyCurves, (std::vector<int>{0, 5}));
    EXPECT_EQ(model.GetPeqBand(0, 2), (PeqBand{130, 100, 20, 1}));
    EXPECT_TRUE(model.IsBandBypassed(0, 2));
    EXPECT_EQ(model.GetGain(3), 100);
    EXPECT_EQ(model.GetLink(2), 3);
    // Names are stored as eight bytes, padded with NULs.
    EXPECT_EQ(model.GetName(1), QByteArray("Vox\0\0\0\0\0", 8));
}

TEST(LUnitControlSettersTest, LinkGroupOfEveryChannel)
{
    // Each channel's mask as the editors read it, its group and its leader.
    const struct {
        const char* name;
        Links links;
        // effective is the mask an editor reads once bits outside the kind, bits for channels to
        // the left and bits already claimed by an earlier leader are dropped; groups is the mask
        // of the group the channel ends up in; leaders is the channel that leads that group.
        Links effective;
        Links groups;
        Links leaders;
    } cases[] = {
        {"all unlinked", DefaultLinks, DefaultLinks, {1, 2, 1, 2, 4, 8}, {0, 1, 2, 3, 4, 5}},
        {"inputs linked", {3, 0, 1, 2, 4, 8}, {3, 0, 1, 2, 4, 8}, {3, 3, 1, 2, 4, 8}, {0, 0, 2, 3, 4, 5}},
        {"Out1 leads Out3", {1, 2, 5, 2, 0, 8}, {1, 2, 5, 2, 0, 8}, {1, 2, 5, 2, 5, 8}, {0, 1, 2, 3, 2, 5}},
        {"Out2 leads Out3 and Out4", {1, 2, 1, 14, 0, 0}, {1, 2, 1, 14, 0, 0}, {1, 2, 1, 14, 14, 14},
         {0, 1, 2, 3, 3, 3}},
        // A channel is in one group only: the first leader naming it keeps
        // it, and a later leader's claim on it is dropped.
        {"the first leader naming a member wins", {1, 2, 5, 6, 0, 8}, {1, 2, 5, 2, 0, 8}, {1, 2, 5, 2, 5, 8},
         {0, 1, 2, 3, 2, 5}},
        {"two leaders claiming each other", {1, 2, 3, 3, 4, 8}, {1, 2, 3, 0, 4, 8}, {1, 2, 3, 3, 4, 8},
         {0, 1, 2, 2, 4, 5}},
        {"a member with a mask of its own", {3, 2, 3, 2, 4, 8}, {3, 0, 3, 0, 4, 8}, {3, 3, 3, 3, 4, 8},
         {0, 0, 2, 2, 4, 5}},
        {"a leader naming channels to its left", {1, 3, 1, 2, 7, 15}, {1, 2, 1, 2, 4, 8}, {1, 2, 1, 2, 4, 8},
         {0, 1, 2, 3, 4, 5}},
        {"orphans stand alone", {0, 0, 1, 2, 0, 0}, {1, 2, 1, 2, 4, 8}, {1, 2, 1, 2, 4, 8}, {0, 1, 2, 3, 4, 5}},
        // A channel that names others but not itself still leads them.
        {"a leader without its own bit", {1, 2, 1, 12, 0, 0}, {1, 2, 1, 14, 0, 0}, {1, 2, 1, 14, 14, 14},
         {0, 1, 2, 3, 3, 3}},
        {"bits outside the kind are ignored", {0xFF03, 0, 0xFFF1, 2, 4, 8}, {3, 0, 1, 2, 4, 8}, {3, 3, 1, 2, 4, 8},
         {0, 0, 2, 3, 4, 5}},
    };
    // Worked example: in {1, 2, 1, 14, 0, 0}, channel 3's mask 14 is bits 2, 4 and 8, which name
    // channels 3, 4 and 5, so all three report group 14 and leader 3; channels 4 and 5 hold mask 0
    // and would otherwise stand alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LUnitControl model;
        model.SetImage(WithLinks(c.links));
        for (int ch = 0; ch < ChannelCount; ++ch) {
            EXPECT_EQ(model.GetEffectiveLink(ch), c.effective[ch]) << "channel " << ch;
            EXPECT_EQ(model.GetLinkGroupMask(ch), c.groups[ch]) << "channel " << ch;
            EXPECT_EQ(model.GetLinkLeader(ch), c.leaders[ch]) << "channel " << ch;
            // The image keeps the masks as they came.
            EXPECT_EQ(model.GetLink(ch), c.links[ch]) << "channel " << ch;
        }
    }
}

// Counts contract violations; the misuse test expects exactly one for each bad call.
int g_violations = 0;
void CountViolation(const char*) { ++g_violations; }

class MisuseTest : public testing::Test {
protected:
    // The counting handler replaces the current one for each test, and TearDown puts back whatever
    // handler was installed before.
    void SetUp() override
    {
        g_violations = 0;
        previous_ = SetContractViolationHandler(&CountViolation);
    }
    void TearDown() override { SetContractViolationHandler(previous_); }
    ContractViolationHandler previous_ = nullptr;
};

TEST_F(MisuseTest, ChannelsBandsAndKindsOutsideTheImageAreIgnored)
{
    RecordingUnitHost host;
    LUnitControl model(&host);
    // Each call has one bad argument: a channel outside 0 to 5, a band or GEQ index past the
    // channel's count, a section the channel's kind lacks, a source past the inputs, a copy
    // between kinds, or a preset number past the list.
    const std::function<void()> misuses[] = {
        [&] { model.SetGain(6, 1); },
        [&] { model.SetGain(-1, 1); },
        [&] { model.SetDelay(100, 1); },
        [&] { model.SetMute(6, 1); },
        [&] { model.SetPolarity(-3, 1); },
        [&] { model.SetPeq(0, 8, PeqBand{1, 1, 1, 1}, 1); },  // inputs have 8 bands
        [&] { model.SetPeq(2, 9, PeqBand{1, 1, 1, 1}, 1); },
        [&] { model.SetPeq(2, -1, PeqBand{1, 1, 1, 1}, 1); },
        [&] { model.SetGeq(2, 0, 1); },                       // outputs have no graphic EQ
        [&] { model.SetGeq(0, 31, 1); },
        [&] { model.SetGate(2, GateParams{1, 1, 1, 1}); },
        [&] { model.SetComp(1, CompParams{1, 1, 1, 1, 1}); },
        [&] { model.SetLimit(6, LimitParams{1, 1, 1, 1}); },
        [&] { model.SetMatrix(0, 0, true); },
        [&] { model.SetMatrix(2, 2, true); },
        [&] { model.SetMix(2, 2, 1); },
        [&] { model.SetMix(1, 0, 1); },
        [&] { model.SetLink(6, 1); },
        [&] { model.SetName(6, "x"); },
        [&] { model.SetHighPass(6, 1, 1); },
        [&] { model.SetLowPass(-1, Crossover{}); },
        [&] { model.SetPeqBypassMask(7, 1); },
        [&] { model.CopyChannelSettings(0, 2); },             // different kinds
        [&] { model.CopyChannelSettings(5, 1); },
        [&] { model.CopyChannelSettings(0, 9); },
        [&] { model.MarkPresetUsed(20); },
    };
    int expected = 0;
    for (const auto& misuse : misuses) {
        misuse();
        // The count is checked after each call, so a call that reports twice or not at all is
        // caught at that call.
        EXPECT_EQ(g_violations, ++expected);
    }
    // None of the bad calls may touch the image, send a frame or mark a curve.
    EXPECT_EQ(model.GetImage(), DefaultImage);
    EXPECT_TRUE(host.Commands.empty());
    EXPECT_TRUE(host.DirtyCurves.empty());

    // Getters answer neutral values.
    EXPECT_EQ(model.GetGain(6), 0);
    EXPECT_EQ(model.GetGeqBand(2, 0), 0);
    EXPECT_EQ(model.GetGeqBand(0, 31), 0);
    EXPECT_EQ(model.GetPeqBand(1, 8), PeqBand{});
    EXPECT_EQ(model.GetComp(0), CompParams{});
    EXPECT_EQ(model.GetName(-1), QByteArray(8, '\0'));
    EXPECT_FALSE(model.IsBandBypassed(2, 9));
    EXPECT_FALSE(model.IsPresetUsed(-1));
    EXPECT_EQ(model.GetLinkGroupMask(6), 0);
}

TEST(LUnitControlSettersTest, WithoutAHostEditsOnlyChangeTheImage)
{
    // No host is given, so the edits have nowhere to send frames, yet the getters still see them.
    LUnitControl model;
    model.SetGain(0, 10);
    model.SetPeq(1, 0, PeqBand{1, 2, 3, 4}, 1);
    EXPECT_EQ(model.GetGain(0), 10);
    EXPECT_TRUE(model.IsBandBypassed(1, 0));
}

} // namespace
} // namespace marlo
