// The messages of distances, angles and typed expressions.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg UnitMetres{91, "m"};        // after a length, with a space between
inline constexpr Msg UnitCentimetres{92, "cm"};  // after a length, with a space between
inline constexpr Msg UnitMillimetres{93, "mm"};  // after a length, with a space between
// Brings its own leading space, as the grads do, unlike the length units above.
inline constexpr Msg UnitRadians{4609, " rad"};  // after an angle
inline constexpr Msg UnitGrads{4610, " grad"};   // after an angle
inline constexpr Msg TooLargeToShow{1324, "Too large"};
// The spaces at the joints belong to the two texts: "Numbers always have " + 3 + " decimals."
inline constexpr Msg DecimalsAfterCount{1625, " decimals."};  // after DecimalsBeforeCount and the count

// The units that distances are shown in, which the dimensions may choose for themselves.
inline constexpr Msg ChooseUnits{194, "Choose how distances are typed and shown."};
inline constexpr Msg UnitMarksShown{1167, "Distances show their units."};
inline constexpr Msg UnitMarksHidden{1168, "Distances are shown without their units."};
inline constexpr Msg DecimalsAreFree{1614, "Numbers have as many decimals as they need."};
inline constexpr Msg DecimalsBeforeCount{1624, "Numbers always have "};
// The range is spelled out in the text, so it has to change together with the limits that are
// enforced.
inline constexpr Msg DecimalsPrompt{4321, "Number of decimals, from 0 to 12:"};
inline constexpr Msg StackedFractionsOn{2828, "Fractions in dimensions are stacked."};
inline constexpr Msg StackedFractionsOff{2829, "Fractions in dimensions are written on one line."};

// The coordinates are written over these, at fixed columns.
inline constexpr Msg PointColumnsXY{1101, "X:               Y:                  ", Msg::Data};
// Y stands further right than in the line for two coordinates, so the columns of one do not fit
// the other. The runs of spaces are the room for the values and must survive a rewording.
inline constexpr Msg PointColumnsXYZ{1292, "X:                 Y:                Z:                  ", Msg::Data};

inline constexpr Msg BearingNorth{50, "North"};
inline constexpr Msg BearingSouth{51, "South"};
inline constexpr Msg BearingEast{52, "East"};
inline constexpr Msg BearingWest{53, "West"};

// Expressions do not use this message: there 12.75D simply adds up to 12 + 75/60 = 13.25 degrees.
inline constexpr Msg MinutesTooLarge{104, "Minutes must be less than 60. Type an angle as degrees.minutes.seconds."};
inline constexpr Msg SecondsTooLarge{1018, "Seconds must be less than 60. Type an angle as degrees.minutes.seconds."};

// One list in three pieces. A word stands for the token whose number is its place in the list.
inline constexpr Msg ExprNamesFirst{2143, "; 0; ?; $; ,; +; -; *; /; ^; (; );", Msg::Data};
// ABS must be the twelfth word, to match ExprToken::Absolute. A word added, dropped or moved
// shifts the number of every word behind it. The leading space and the final separator are needed
// too, since the pieces are joined as they are and a word is searched for with both around it.
inline constexpr Msg ExprNamesSecond{2144, " ABS; ATAN; SIN; COS; TAN; LN; EXP; SQR; SQRT; PI; V; =;", Msg::Data};
// The scanner keeps 240 characters of the joined list, and these three texts take 153. Longer
// words could push the last names out of reach.
inline constexpr Msg ExprNamesThird{2145, " INT; FRAC; LOG; X; Y; Z; ZBASE; ZHEIGHT; SPAREA; SPAREB; [; ];", Msg::Data};
// The degree, foot and inch marks.
inline constexpr Msg ExprMarks{2167, "D'\"", Msg::Data};

// Also covers unknown names, a variable from V20 on, and anything left over behind a complete
// expression.
inline constexpr Msg ExprSyntax{2166, "The expression cannot be read: a value or an operator is missing or unknown."};
inline constexpr Msg ExprNoOpening{2147, "Put the value for a function in parentheses, as in SQRT(2)."};
// Parentheses and brackets share this text, which also answers a mismatched pair such as (2].
inline constexpr Msg ExprNoClosing{2148, "A closing parenthesis or bracket is missing."};
// Shared by TAN, when the cosine is within 1e-6 of 0, and by ATAN(0,0).
inline constexpr Msg ExprUndefinedAngle{2149, "There is no tangent of a right angle, and no arctangent of 0,0."};
// The limit in the parser is 1e-12, so LN(1E-13) gets this message as well.
inline constexpr Msg ExprBadLogarithm{2150, "A logarithm needs a value greater than zero."};
inline constexpr Msg ExprNegativeRoot{2151, "A negative value has no square root."};
// The sign is taken before the power, so -2^2 would raise -2. The two spellings offered give -4
// and 4.
inline constexpr Msg ExprNegativeBase{2152, "A negative value cannot be raised to a power. Write -(2^2) or SQR(-2)."};
inline constexpr Msg ExprNoSeparator{2153, "The arctangent needs two values and a comma, as in ATAN(3,4)."};
// Also shown for divisors that are not quite zero, up to 1e-6 in size.
inline constexpr Msg ExprDivisionByZero{2154, "The expression divides by zero."};
// Shown for a number with two points and a degree mark, such as 12.30.15D, unless the angle style
// is degrees, minutes and seconds or bearings.
inline constexpr Msg ExprSecondsNotAllowed{2168, "This drawing's angles have no minutes and seconds. Type a decimal."};
// Steps on the way count too: EXP(1000)-EXP(1000) fails although the difference would be 0.
inline constexpr Msg ExprOutOfRange{9120, "The result of the expression is too large."};
inline constexpr Msg ExprBadDistance{9121, "The distance in brackets cannot be read. Write it like [5'-6\"] or [2m]."};

}  // namespace zk::msg

namespace zk::lbl {  // the keys of every menu that chooses a unit system

// The first text of each label stays within eight characters throughout this list, hence the
// clipped forms such as "Centimtr".
inline constexpr Label DimDrawingUnits{1287, "Drawing", "Drawing's Units", "Use the units of the drawing"};
inline constexpr Label DistanceUnits{78, "Units", "Units", "Choose the units in which values are typed and shown"};
inline constexpr Label ArchitecturalUnits{83, "Arch", "Architectural", "Use feet, inches and fractions"};
inline constexpr Label EngineeringUnits{84, "Engineer", "Engineering", "Use feet, inches and hundredths"};
inline constexpr Label DecimalFeet{85, "DecFeet", "Decimal Feet", "Use feet with decimals"};
inline constexpr Label FractionalInches{446, "Inches", "Inches", "Use inches and fractions"};
inline constexpr Label DecimalInches{447, "DecInch", "Decimal Inches", "Use inches with decimals"};
// The size chooses the unit for showing only. In an expression, UnitFactor makes a plain number
// count in metres: =2 stands for 2 m, about 2519.7 drawing units.
inline constexpr Label AutomaticMetric{592, "Metric", "Metric", "Use metres, centimetres or millimetres, by size"};
inline constexpr Label Metres{86, "Metres", "Metres", "Use metres with decimals"};
inline constexpr Label Centimetres{553, "Centimtr", "Centimetres", "Use centimetres with decimals"};
inline constexpr Label Millimetres{552, "Millimtr", "Millimetres", "Use millimetres with decimals"};
inline constexpr Label MetresMillimetres{990, "Metre.mm", "Raised mm",
                                         "Use metres, with raised millimetres in dimensions"};
// Plain numbers in an expression count in millimetres here, but in metres under the raised
// millimetres above.
inline constexpr Label GroupedMillimetres{991, "Group mm", "Grouped mm", "Use millimetres in groups of three digits"};
// DistanceFormat stores the opposite, fixedDecimals, which is false by default.
inline constexpr Label FreeDecimals{657, "FreeDec", "Free Decimals", "Write only the decimals that a number needs"};
// DistanceFormat stores the opposite here too: hideUnitMarks is true when the units are not
// written.
inline constexpr Label UnitMarks{554, "ShowUnit", "Show Units", "Write the units behind distances"};
// Reaches angles as well, which are written with the decimals of the distances.
inline constexpr Label DecimalPlaces{658, "Decimals", "Decimals", "Set the number of decimals"};
inline constexpr Label StackedFractions{993, "Stacked", "Stack Fractions", "Stack the fractions in dimensions"};

}  // namespace zk::lbl
