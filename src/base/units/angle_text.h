// Angles as they are shown and as they are typed. An angle is in radians; one that is not finite has no text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/units/formats.h"

namespace zk {

// An absolute angle is a direction; a relative one is a turn, which has no bearing and no base angle.
enum class AngleKind : bool { Absolute, Relative };

// The same direction, from 0 up to but excluding a full turn. What is not finite gives 0.
[[nodiscard]] double NormalizeAngle(double angle);

enum class UnitMark : bool { No, Yes };

// The shown form, as in 45-30' or N 30-0'W. An absolute angle is referred to the base angle and sense of the drawing.
std::string FormatAngle(double angle, AngleKind kind, const UnitFormats& formats, UnitMark mark = UnitMark::No);
inline std::string cvangst(double angle, const UnitFormats& formats) {
    return FormatAngle(angle, AngleKind::Relative, formats);
}

// The typed form, as in 45.30.0 or N30.0.0W. The base angle and the sense are left to the caller.
std::string ang2str(double angle, AngleKind kind, const UnitFormats& formats,
                    FixedDecimals fixed = FixedDecimals::Ignore);

// Reads the typed form; minutes or seconds beyond 59 are reported on the error line. Only the styles with minutes
// and seconds normalise, and decimal degrees come back as degrees. Most callers want Str2ParserAng.
std::optional<double> Str2Ang(std::string_view text, AngleKind kind, AngleStyle style);

}  // namespace zk
