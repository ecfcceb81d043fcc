#pragma once

namespace marlo {

// A caller handed the model a channel, band or kind that is not in the
// image. The call is ignored; in debug builds the default handler stops the
// program so that the faulty caller is found. Tests install their own
// handler to check that a misuse is both caught and harmless.
using ContractViolationHandler = void (*)(const char* what);

void ReportContractViolation(const char* what);
// Returns the previous handler; nullptr restores the default.
ContractViolationHandler SetContractViolationHandler(ContractViolationHandler handler);

} // namespace marlo
