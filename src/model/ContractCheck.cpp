/*
 * Sends model contract violations to one process-wide handler kept in an atomic, so it can be
 * swapped from any thread; the default handler calls qFatal in debug builds only.
 */
#include "model/ContractCheck.h"

#include <QtGlobal>

#include <atomic>

namespace marlo {

namespace {
void DefaultHandler(const char* what)
{
#ifndef NDEBUG
    qFatal("model misuse: %s", what);
#else
    Q_UNUSED(what);
#endif
}

std::atomic<ContractViolationHandler> g_handler{&DefaultHandler};
} // namespace

void ReportContractViolation(const char* what)
{
    g_handler.load()(what);
}

ContractViolationHandler SetContractViolationHandler(ContractViolationHandler handler)
{
    // A null handler is stored as the default, so Report never calls through null.
    return g_handler.exchange(handler ? handler : &DefaultHandler);
}

} // namespace marlo
