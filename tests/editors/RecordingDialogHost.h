#pragma once

#include "DialogHost.h"
#include "LanguageTable.h"
#include "QtPrinters.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace marlo::test {

// The main window as the dialogs see it, writing down what they ask for:
// "store:4:<hex>", "recall:3", "name:4:<hex>", "copy:4>2:refresh",
// "factory", and every record handed to the link as its frame.
class RecordingDialogHost : public DialogHost
{
public:
    QString GetLanguageText(const QString &key) const override { return m_languages.text(language, key); }

    void StorePreset(int index, const QByteArray &name) override
    {
        calls << QStringLiteral("store:%1:").arg(index) + QString::fromLatin1(name.toHex());
    }
    void RecallPreset(int preset) override { calls << QStringLiteral("recall:%1").arg(preset); }
    QByteArray GetChannelName(int channel) const override { return names.at(std::size_t(channel)); }
    void SetChannelName(int channel, const QByteArray &name) override
    {
        calls << QStringLiteral("name:%1:").arg(channel) + QString::fromLatin1(name.toHex());
    }
    void CopyChannel(int source, int target, bool refresh) override
    {
        calls << QStringLiteral("copy:%1>%2%3").arg(source).arg(target).arg(refresh ? ":refresh" : "");
    }
    bool IsUpdating() const override { return updating; }
    int GetDeviceId() const override { return 1; }
    void SendCommand(const LCmd &cmd, bool noCoalesce, FrameMode) override
    {
        frames.push_back(EncodeFrame(cmd));
        coalescable += noCoalesce ? 0 : 1;
    }
    void StartFactoryReset() override { calls << QStringLiteral("factory"); }

    QString language = LanguageTable::English;
    bool updating = false;
    std::vector<QByteArray> names = {QByteArray("InA\0\0\0\0\0", 8),  QByteArray("InB\0\0\0\0\0", 8),
                                     QByteArray("Out1\0\0\0\0", 8), QByteArray("Out2\0\0\0\0", 8),
                                     QByteArray("Out3\0\0\0\0", 8), QByteArray("Out4\0\0\0\0", 8)};
    QStringList calls;
    std::vector<QByteArray> frames;
    int coalescable = 0;

private:
    LanguageTable m_languages = LanguageTable::builtIn();
};

// Frame bytes from LEN on, after "10 02 00 01": the way the cases write them.
inline QString FromLen(const QByteArray &frame)
{
    return QString::fromLatin1(frame.mid(4).toHex(' ')).toUpper();
}

} // namespace marlo::test
