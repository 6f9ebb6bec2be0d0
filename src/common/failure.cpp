#include "failure.h"

#include "utf8.h"

namespace marivo {

NumberError::NumberError(std::string_view text)
    : CalcFailure(FailureKind::NumberError,
                  "'" + std::string(text) + "' ist kein gültiger Gleitkommawert") {}

static const char* FaultMessage(FaultKind fault) {
    switch (fault) {
    case FaultKind::DivisionByZero:
        return "Gleitkommadivision durch Null";
    case FaultKind::InvalidOperation:
        return "Ungültige Gleitkommaoperation";
    case FaultKind::Overflow:
        return "Gleitkommaüberlauf";
    }
    return "";
}

FloatFault::FloatFault(FaultKind fault)
    : CalcFailure(FailureKind::FloatFault, FaultMessage(fault)), fault_(fault) {}

NoSolution::NoSolution()
    : CalcFailure(FailureKind::NoSolution,
                  "Keine Lösung gefunden: die Grenzwerte lassen sich nicht einhalten") {}

const char* FailureKindName(FailureKind kind) {
    switch (kind) {
    case FailureKind::NumberError:
        return "NumberError";
    case FailureKind::FloatFault:
        return "FloatFault";
    case FailureKind::NoSolution:
        return "NoSolution";
    case FailureKind::OutOfRange:
        return "OutOfRange";
    case FailureKind::OutsideModel:
        return "OutsideModel";
    }
    return "";
}

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    if (!message.empty() && utf8::LastCodePoint(message) > U'.')
        text += '.';
    return text;
}

} // namespace marivo
