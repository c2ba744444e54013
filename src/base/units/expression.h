// The calculator behind every prompt for a number: a text that starts with "=" or "?" is evaluated.
//
//   =2+3*4    =SQRT(SQR(3)+SQR(4))    =(V1=3)*V1    =5'6"/2    =[2m]+[6-1/2]    =SIN(30D)
//
// Lengths count in the main unit of the unit system, and angles in radians unless they carry the degree mark.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/result.h"
#include "base/units/formats.h"

namespace zk {

// What an expression can know of the drawing. Lengths are in drawing units.
struct ExprContext {
    UnitSystem unitSystem = UnitSystem::FeetInchesFractions;
    AngleStyle angleStyle = AngleStyle::DegreesMinutesSeconds;
    std::array<double, 3> referencePoint{};
    double zBase = 0;
    double zHeight = 0;
};

struct ExprValue {
    double number = 0;     // always finite
    bool isAngle = false;  // a degree mark outside any function's argument has made it radians
};

// Macros see these numbers.
enum class ExprError {
    Syntax = 1,
    NoOpening = 3,
    NoClosing,
    UndefinedAngle,
    BadLogarithm,
    NegativeRoot,
    NegativeBase,
    NoSeparator,
    DivisionByZero,
    SecondsNotAllowed,
    OutOfRange,
    BadDistance,
};

struct ExprFailure {
    ExprError error;
    std::string markedText;  // the text with a "$" where the reading stopped, to be offered for correction
};

inline bool IsExpression(std::string_view text) { return text.starts_with('=') || text.starts_with('?'); }

// Evaluates the first 81 characters of a text that IsExpression. A failure is also reported on the error line.
Result<ExprValue, ExprFailure> Str2ParserEval(std::string_view text, const ExprContext& context);

}  // namespace zk
