// What the user types at a prompt: a plain value, or an expression. A prompt shows the value of a text that
// IsExpression once more, to be confirmed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/units/angle_text.h"
#include "base/units/expression.h"

namespace zk {

// In drawing units. A plain text may name its unit, as 1'-6" or 450mm does.
std::optional<double> Str2ParserDis(std::string_view text, const ExprContext& context);

// In radians, whatever the angle style.
std::optional<double> Str2ParserAng(std::string_view text, AngleKind kind, const ExprContext& context);

// The length limits plain texts only. As an integer, the value of an expression is clamped, and loses its fraction.
std::optional<double> Str2ParserReal(std::string_view text, std::size_t maxLength, const ExprContext& context);
std::optional<std::int32_t> Str2ParserInteger(std::string_view text, std::size_t maxLength, const ExprContext& context);

}  // namespace zk
