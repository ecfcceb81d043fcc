/*
 * Stands in for NetworkSetupHost and keeps the ID and address it is given. Later reads return what
 * the dialog set, and connected and online choose the link state.
 */
#pragma once

#include "LanguageTable.h"
#include "QtPrinters.h"
#include "link/dialogs/NetworkSetupHost.h"

#include <QStringList>

namespace marlo::test {

// The window as the ID and address dialog sees it, writing down what it
// asks for: "id:7", "ip:10.0.0.5", "auto:0", "info:KEY".
class RecordingNetworkHost : public NetworkSetupHost
{
public:
    QString GetLanguageText(const QString &key) const override
    {
        return m_languages.text(LanguageTable::English, key);
    }
    int GetDeviceId() const override { return deviceId; }
    void SetDeviceId(int id) override
    {
        calls << QStringLiteral("id:%1").arg(id);
        // Stored as well as recorded, so GetDeviceId returns the ID last set.
        deviceId = id;
    }
    quint32 GetDeviceIp() const override { return deviceIp; }
    void ApplyDeviceIp(quint32 ip) override
    {
        calls << QStringLiteral("ip:%1.%2.%3.%4").arg(ip >> 24).arg((ip >> 16) & 255).arg((ip >> 8) & 255).arg(ip & 255);
        deviceIp = ip;
    }
    void SetAutoIp(int on) override { calls << QStringLiteral("auto:%1").arg(on); }
    bool IsConnected() const override { return connected; }
    bool IsOnline() const override { return online; }
    void ShowInformation(const QString &key) override { calls << "info:" + key; }

    int deviceId = 1;
    quint32 deviceIp = 0xC0A80165; // 192.168.1.101
    bool connected = false;
    bool online = false;
    QStringList calls;

private:
    LanguageTable m_languages = LanguageTable::builtIn();
};

} // namespace marlo::test
