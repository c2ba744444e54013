/*
 * Turns angles in radians into text, and typed text back into angles. FormatAngle gives the shown
 * form and refers an absolute angle to the drawing's base angle and sense; ang2str writes the
 * plainer typed form and Str2Ang reads it. Styles with minutes share one split into whole seconds
 * on the way out and one reader on the way in, where a start and a sense turn the typed number
 * into a direction. ang2str and the reader must mirror each other, or an offered text would read
 * back as another angle.
 */
#include "base/units/angle_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/numbers.h"
#include "base/text/special_chars.h"
#include "base/text/strings.h"
#include "base/units/messages.h"

namespace zk {
namespace {

using enum AngleStyle;
using std::numbers::pi;

// Rounds to whole seconds before it splits, so that a carry runs through: 29 degrees 59 minutes
// 59.7 seconds is 107999.7 seconds, becomes 108000 and splits into 30, 0, 0. Rounding the seconds
// alone could show 60.
struct Sexagesimal {
    explicit Sexagesimal(double angle) {
        const long total = std::lrint(NormalizeAngle(angle) * 180 / pi * 3600);
        degrees = total / 3600;
        minutes = total / 60 % 60;
        seconds = total % 60;
    }

    long degrees, minutes, seconds;
};

// Bearings count anticlockwise from north.
struct CompassPoint {
    char letter;
    Msg name;
    double angle;
};

constexpr std::array<CompassPoint, 4> Compass{{{'N', msg::BearingNorth, 0},
                                               {'W', msg::BearingWest, pi / 2},
                                               {'S', msg::BearingSouth, pi},
                                               {'E', msg::BearingEast, 3 * pi / 2}}};

const CompassPoint* CompassPointAt(double angle, double tolerance) {
    const auto point = std::ranges::find_if(Compass, [=](const CompassPoint& candidate) {
        // The remainder brings the difference to within half a turn either way, so an angle just
        // under a full turn still matches north at 0.
        return std::abs(std::remainder(angle - candidate.angle, 2 * pi)) < tolerance;
    });
    return point == Compass.end() ? nullptr : &*point;
}

const CompassPoint* CompassPointNamed(char letter) {
    const auto point = std::ranges::find(Compass, UpCaseChar(letter), &CompassPoint::letter);
    return point == Compass.end() ? nullptr : &*point;
}

struct Bearing {
    char from;
    double turn;
    char towards;
};

// Needs an angle from 0 to below a full turn. The turn is measured from the nearer of north and
// south, so it stays within 90 degrees: 120 degrees gives S 60 W, and 300 gives N 60 E.
Bearing BearingOf(double angle) {
    if (angle <= pi / 2) return {'N', angle, 'W'};
    if (angle < pi) return {'S', pi - angle, 'W'};
    if (angle < 3 * pi / 2) return {'S', angle - pi, 'E'};
    return {'N', 2 * pi - angle, 'E'};
}

std::string DegreeSign(UnitMark mark) { return mark == UnitMark::Yes ? std::string{GetMsgChar(msg::DegreeCode)} : ""; }

std::string UnitWord(Msg unit, UnitMark mark) { return mark == UnitMark::Yes ? GetMsg(unit) : ""; }

std::string FormatAngleDMS(double angle, UnitMark mark) {
    const auto [degrees, minutes, seconds] = Sexagesimal(angle);
    const std::string text = fmt::format("{}{}-{}'", degrees, DegreeSign(mark), minutes);
    return seconds == 0 ? text : fmt::format("{}-{}\"", text, seconds);
}

std::string FormatBearing(double angle, UnitMark mark) {
    // Within 1e-6 radians, about 0.2 seconds, the turn would round to a bare 0-0' or 90-0', so the
    // name of the compass point stands instead.
    if (const CompassPoint* point = CompassPointAt(angle, 1e-6)) return GetMsg(point->name);
    const auto [from, turn, towards] = BearingOf(angle);
    return fmt::format("{} {}{}", from, FormatAngleDMS(turn, mark), towards);
}

std::string AngleNumberText(double value, const DistanceFormat& format) {
    return format.fixedDecimals ? FixedText(value, format.decimalPlaces) : WithFreeDecimals(FixedText(value, 12));
}

std::string TypedDMS(double angle) {
    const auto [degrees, minutes, seconds] = Sexagesimal(angle);
    return fmt::format("{}.{}.{}", degrees, minutes, seconds);
}

std::string TypedBearing(double angle) {
    if (const CompassPoint* point = CompassPointAt(angle, 1e-5)) return {point->letter};
    const auto [from, turn, towards] = BearingOf(angle);
    return from + TypedDMS(turn) + towards;
}

std::string TypedDecimal(double value, const DistanceFormat& format, FixedDecimals fixed) {
    const bool apply = fixed == FixedDecimals::Apply;
    const std::string text =
        WithoutTrailingZeros(FixedText(value, apply && format.fixedDecimals ? format.decimalPlaces : 12));
    // A whole value has lost all its decimals here and ends in the point, so it is written again
    // with some: with Ignore, 45 becomes 45.0.
    return text.ends_with('.') ? FixedText(std::nearbyint(value), apply ? format.decimalPlaces : 1) : text;
}

// D, D.M or D.M.S, in radians.
std::optional<double> ReadDMS(std::string_view text) {
    std::array<double, 3> groups{};
    for (double& group : groups) {
        // Without a point, the rest of the text is the group, and once the text is used up the
        // remaining groups stay 0: 45.30 reads as 45, 30, 0.
        const std::string_view digits = text.substr(0, text.find('.'));
        const auto value = digits.empty() ? 0 : ParseReal(digits);
        if (!value || !std::ranges::all_of(digits, IsDigitChar)) return std::nullopt;
        group = *value;
        text.remove_prefix(std::min(digits.size() + 1, text.size()));
    }
    if (!text.empty()) return std::nullopt;

    const auto [degrees, minutes, seconds] = groups;
    if (minutes >= 60 || seconds >= 60) {
        wrterri(minutes >= 60 ? msg::MinutesTooLarge : msg::SecondsTooLarge);
        return std::nullopt;
    }
    // Whole turns go before the parts are added: 725.30.0 leaves 5 and a half degrees.
    return (std::fmod(degrees, 360) + minutes / 60 + seconds / 3600) * pi / 180;
}

// The angle is start + sense * the number that was typed.
struct Reckoning {
    double start;
    int sense;
};

constexpr Reckoning Anticlockwise{0, 1};
constexpr Reckoning Clockwise{0, -1};

// Takes the letters off a bearing. Any that make no quadrant leave a turn from north to east.
Reckoning TakeQuadrant(std::string_view& text) {
    struct Quadrant {
        std::string_view letters;
        Reckoning reckoning;
    };
    // NW, SE and SW undo the cases of BearingOf: S30.0.0E starts at pi and adds 30 degrees, giving
    // 210, which BearingOf splits into S 30 E again. NE is not listed, since the clockwise
    // fallback already gives it.
    constexpr std::array<Quadrant, 6> Quadrants{{{"NW", {0, 1}},
                                                 {"SE", {pi, 1}},
                                                 {"SW", {pi, -1}},
                                                 {"EE", {-pi / 2, 1}},
                                                 {"EW", {pi / 2, -1}},
                                                 {"WE", {pi / 2, -1}}}};
    std::string letters;
    if (!text.empty() && CompassPointNamed(text.front())) {
        letters += UpCaseChar(text.front());
        text.remove_prefix(1);
    }
    if (EndsWithNoCase(text, "E") || EndsWithNoCase(text, "W")) {
        letters += UpCaseChar(text.back());
        text.remove_suffix(1);
    }
    const auto quadrant = std::ranges::find(Quadrants, letters, &Quadrant::letters);
    return quadrant == Quadrants.end() ? Clockwise : quadrant->reckoning;
}

std::optional<double> ReadSexagesimal(std::string_view text, AngleKind kind, AngleStyle style) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);

    // Turns in these two styles are typed clockwise, to match the negated angle that ang2str
    // writes for them.
    Reckoning reckoning = style == Bearings || style == Azimuth ? Clockwise : Anticlockwise;
    // An azimuth is typed clockwise from a quarter turn: 30 gives 90 - 30 = 60 degrees, the
    // inverse of pi / 2 - angle in ang2str.
    if (kind == AngleKind::Absolute && style == Azimuth) reckoning.start = pi / 2;
    if (kind == AngleKind::Absolute && style == Bearings) {
        if (const CompassPoint* point = text.size() == 1 ? CompassPointNamed(text[0]) : nullptr) return point->angle;
        reckoning = TakeQuadrant(text);
    }

    const auto turn = ReadDMS(text);
    if (!turn) return std::nullopt;
    return NormalizeAngle(reckoning.start + reckoning.sense * (negative ? -*turn : *turn));
}

}  // namespace

double NormalizeAngle(double angle) {
    if (!std::isfinite(angle)) return 0;
    const double rest = std::fmod(angle, 2 * pi);
    // A remainder of 0 is lifted to a full turn here and brought back to 0 below. That last check
    // also catches a tiny negative remainder such as -1e-20, which rounding lifts to exactly a
    // full turn.
    const double turned = rest <= 0 ? rest + 2 * pi : rest;
    return turned < 2 * pi ? turned : 0;
}

std::string FormatAngle(double angle, AngleKind kind, const UnitFormats& formats, UnitMark mark) {
    const AngleFormat& format = formats.angle;
    const bool relative = kind == AngleKind::Relative;
    if (!relative) {
        angle -= format.baseAngle;
        if (format.clockwise && format.style != Bearings) angle = -angle;
    }
    // Must come before NormalizeAngle, which would turn a value that is not finite into 0 and have
    // it shown as an angle.
    if (!std::isfinite(angle)) return {};
    angle = NormalizeAngle(angle);

    switch (format.style) {
    case DegreesMinutesSeconds: return FormatAngleDMS(angle, mark);
    case Bearings: return relative ? FormatAngleDMS(angle, mark) : FormatBearing(angle, mark);
    case Azimuth: return FormatAngleDMS(relative ? -angle : angle, mark);
    case DecimalDegrees: return AngleNumberText(angle * 180 / pi, formats.distance) + DegreeSign(mark);
    case Radians: return AngleNumberText(angle, formats.distance) + UnitWord(msg::UnitRadians, mark);
    case Grads: return AngleNumberText(angle * 200 / pi, formats.distance) + UnitWord(msg::UnitGrads, mark);
    }
    return {};
}

std::string ang2str(double angle, AngleKind kind, const UnitFormats& formats, FixedDecimals fixed) {
    if (!std::isfinite(angle)) return {};
    angle = NormalizeAngle(angle);

    const bool relative = kind == AngleKind::Relative;
    switch (formats.angle.style) {
    case DegreesMinutesSeconds: return TypedDMS(angle);
    // Negated so that the typed turn counts clockwise; TypedDMS normalises it again, so 330
    // degrees is written 30.0.0.
    case Bearings: return relative ? TypedDMS(-angle) : TypedBearing(angle);
    case Azimuth: return TypedDMS(relative ? -angle : pi / 2 - angle);
    case DecimalDegrees: return TypedDecimal(angle * 180 / pi, formats.distance, fixed);
    case Radians: return TypedDecimal(angle, formats.distance, fixed);
    case Grads: return TypedDecimal(angle * 200 / pi, formats.distance, fixed);
    }
    return "0";
}

std::optional<double> Str2Ang(std::string_view text, AngleKind kind, AngleStyle style) {
    if (style == DecimalDegrees || style == Radians) return ParseReal(text);
    if (style != Grads) return ReadSexagesimal(text, kind, style);
    const auto grads = ParseReal(text);
    return grads ? std::optional(*grads / 200 * pi) : std::nullopt;
}

}  // namespace zk
