#pragma once

#include "link/dialogs/LanguageLookup.h"

#include <QtGlobal>

namespace marlo {

// What the device ID and address dialog needs of the main window.
class NetworkSetupHost : public virtual LanguageLookup
{
public:
    virtual int GetDeviceId() const = 0;
    virtual void SetDeviceId(int id) = 0;
    // First octet in the most significant byte.
    virtual quint32 GetDeviceIp() const = 0;
    // Stores the address, retargets the TCP link's socket and shows it.
    virtual void ApplyDeviceIp(quint32 ip) = 0;
    virtual void SetAutoIp(int on) = 0;
    // The processor answered the connect request.
    virtual bool IsConnected() const = 0;
    // The processor named the right model and version.
    virtual bool IsOnline() const = 0;
    // The information dialog with the text of the key, shown modally.
    virtual void ShowInformation(const QString &key) = 0;
};

} // namespace marlo
