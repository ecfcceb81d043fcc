#pragma once
// The real main window, offscreen and without its start-up connect, with
// every record it hands to the link seen as frame bytes (device ID 1).

#include "InertEnvironment.h"
#include "LanguageTable.h"
#include "ScriptedRunner.h"
#include "TfmMain.h"
#include "model/LCmd.h"
#include "model/LUnitControl.h"
#include "model/ParameterImage.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"

#include <QByteArray>
#include <QList>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace marlo::test {

// A window whose preset number a test chooses (the session sets it only
// from a processor's reply).
class PresetWindow : public TfmMain
{
public:
    using TfmMain::TfmMain;
    int CurrentPreset() const override { return preset; }
    int preset = 0;
};

// "10 02 00 01 ..." as bytes.
inline QByteArray Frame(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// The frame of a record with `code` and `payload` for device 1, laid out as
// the protocol has it: 10 02, source 00, destination 01, length (payload
// + 1), code, payload, 10 03 and the XOR of every byte before it. For the
// tables of cases whose frames differ only in a channel or band byte.
inline QByteArray Frame(int code, std::initializer_list<int> payload)
{
    QByteArray frame = QByteArray::fromHex("10020001");
    frame.append(char(payload.size() + 1));
    frame.append(char(code));
    for (const int byte : payload)
        frame.append(char(byte));
    frame.append(QByteArray::fromHex("1003"));
    char check = 0;
    for (const char byte : frame)
        check ^= byte;
    frame.append(check);
    return frame;
}

struct EditorWindow : ::testing::Test
{
    ScriptedRunner runner;
    InertEnvironment environment;
    PresetWindow window{LanguageTable::builtIn(), environment, TfmMain::StartOptions{false}};
    QList<QByteArray> frames;

    void SetUp() override
    {
        window.CreateDialogs();
        window.SetSendObserver([this](const LCmd &cmd, bool) { frames << EncodeFrame(cmd); });
    }

    template <class T>
    T *control(const QString &name) const
    {
        T *found = window.Controls().Find<T>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    LUnitControl &model() { return window.Model(); }

    // Changes the image without a record, then shows it as a read would.
    void showImage(const std::function<void(ParameterImage &)> &change)
    {
        ParameterImage image = model().GetImage();
        change(image);
        model().SetImage(image);
        window.RefreshControlsFromImage();
        frames.clear();
    }

    // Link masks, stored as the link dialog leaves them.
    void link(std::initializer_list<std::pair<int, int>> masks)
    {
        showImage([&](ParameterImage &image) {
            for (const auto &[channel, mask] : masks)
                image.SetWord(LinkMaskOffset(channel), std::uint16_t(mask));
        });
    }
};

} // namespace marlo::test
