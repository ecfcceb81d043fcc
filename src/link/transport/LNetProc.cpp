/*
 * Adapts the TCP client socket to the shared link machinery: opening a wire attaches this link to
 * the socket and wraps the socket's writer, and releasing it detaches the link again.
 */
#include "link/transport/LNetProc.h"

#include "link/transport/LClientSocket.h"
#include "link/transport/LinkWire.h"

namespace marlo {

namespace {

class NetWire : public LinkWire {
public:
    explicit NetWire(std::shared_ptr<NetWriter> writer) : FWriter(std::move(writer)) {}
    QString Write(const QByteArray& frame) override { return FWriter->WriteNetFrame(frame); }
    // The channel calls this when a short received chunk neither completed nor started a frame,
    // and the writer answers by resending its last frame.
    void ShortChunkIgnored() override { FWriter->ResendLast(); }

private:
    std::shared_ptr<NetWriter> FWriter;
};

}  // namespace

LNetProc::LNetProc(LClientSocket& socket, LinkSink& sink, QObject* parent)
    : LinkProc(RetryPolicy::Kind::Net, sink, parent), FSocket(&socket) {}

LNetProc::~LNetProc() {
    Close();
}

std::shared_ptr<LinkWire> LNetProc::OpenWire() {
    if (!FSocket) return nullptr;
    FSocket->AttachLink(this);
    return std::make_shared<NetWire>(FSocket->Writer());
}

void LNetProc::ReleaseWire() {
    if (FSocket) FSocket->DetachLink(this);
}

}  // namespace marlo
