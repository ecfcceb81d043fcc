#pragma once

#include "link/transport/LinkProc.h"

#include <QPointer>

namespace marlo {

class LClientSocket;

// The TCP link: writes through the client socket and receives what the socket reads. The socket
// normally outlives its links; a link whose socket went away writes nothing.
class LNetProc : public LinkProc {
    Q_OBJECT

public:
    LNetProc(LClientSocket& socket, LinkSink& sink, QObject* parent = nullptr);
    ~LNetProc() override;

protected:
    std::shared_ptr<LinkWire> OpenWire() override;
    void ReleaseWire() override;

private:
    QPointer<LClientSocket> FSocket;
};

}  // namespace marlo
