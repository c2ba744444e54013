/*
 * Turns typed text into numbers. Each function first asks IsExpression: a plain text goes to the
 * reader of its own kind, an expression to Str2ParserEval, whose result is then fitted to the
 * unit, angle or range that the caller needs. An empty result means that the text gave no usable
 * value.
 */
#include "base/units/typed_values.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/units/distance_entry.h"
#include "base/units/messages.h"

namespace zk {

std::optional<double> Str2ParserDis(std::string_view text, const ExprContext& context) {
    if (!IsExpression(text)) return ReadTypedDistance(text, context.unitSystem);
    const auto value = Str2ParserEval(text, context);
    if (!value) return std::nullopt;

    // A finite number can still overflow once it is multiplied, so the product is tested, not the
    // factors.
    const double units = value->number * UnitFactor(context.unitSystem);
    if (std::isfinite(units)) return units;
    wrterri(msg::ExprOutOfRange);
    return std::nullopt;
}

std::optional<double> Str2ParserAng(std::string_view text, AngleKind kind, const ExprContext& context) {
    const double toRadians = context.angleStyle == AngleStyle::DecimalDegrees ? std::numbers::pi / 180 : 1;
    if (!IsExpression(text)) {
        const auto angle = Str2Ang(text, kind, context.angleStyle);
        return angle ? std::optional(*angle * toRadians) : std::nullopt;
    }
    const auto value = Str2ParserEval(text, context);
    if (!value) return std::nullopt;
    // A result marked as an angle is taken as radians already. A bare number follows the style: 90
    // in decimal degrees becomes about 1.571.
    return value->isAngle ? value->number : value->number * toRadians;
}

std::optional<double> Str2ParserReal(std::string_view text, std::size_t maxLength, const ExprContext& context) {
    if (!IsExpression(text)) return text.size() <= maxLength ? ParseReal(text) : std::nullopt;
    const auto value = Str2ParserEval(text, context);
    return value ? std::optional(value->number) : std::nullopt;
}

std::optional<std::int32_t> Str2ParserInteger(std::string_view text, std::size_t maxLength,
                                              const ExprContext& context) {
    if (!IsExpression(text)) return text.size() <= maxLength ? ParseInt(text) : std::nullopt;
    const auto value = Str2ParserEval(text, context);
    if (!value) return std::nullopt;
    // Clamped before the cast, because converting a double outside the integer's range is
    // undefined. 3e9 gives 2147483647, and -2.7 gives -2.
    return static_cast<std::int32_t>(std::clamp<double>(value->number, -INT32_MAX, INT32_MAX));
}

}  // namespace zk
