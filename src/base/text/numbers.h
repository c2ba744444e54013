// Numbers as text and back. Reals are written with "." and read with "." or ",", whatever the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/rgb.h"

namespace zk {

inline std::string cvintst(std::int64_t value) { return std::to_string(value); }

// Seven significant digits, as messages and reports show a real: "1.50", "12.5", "0.05", "1.234567e6".
std::string cvrllst(double value);

inline constexpr int MostDecimals = 18;

// Fixed-point form. The value is rounded to `significant` digits (at most 15) first, so that the noise of binary
// arithmetic neither shows nor decides a half.
std::string FixedText(double value, int decimals, int significant = 15);

// Removes the zeros that end a fraction, and leaves its point: "2.500" gives "2.5", "2.00" gives "2.".
std::string WithoutTrailingZeros(std::string number);

// Keeps only the decimals that matter, but never a single one: "2.500" gives "2.50", "2.00" gives "2".
std::string WithFreeDecimals(std::string number);

// A typed integer. "#" starts a hexadecimal one (in capitals), "%" an octal and "b" a binary one, and these may fill
// all 32 bits. Any other first character that is no digit, sign or decimal separator is skipped.
std::optional<std::int32_t> ParseInt(std::string_view text);

// A typed real with an optional exponent, and no blanks. Never infinite.
std::optional<double> ParseReal(std::string_view text);

// Tolerant readers for stored values: blanks may surround the number, and "$" or "0x" starts a hexadecimal integer.
double PasStrToRealDef(std::string_view text, double fallback);
std::int32_t PasStrToIntDef(std::string_view text, std::int32_t fallback);

// Takes the first blank-separated word off a text. Its value is 0 when it is no integer.
std::int32_t TakeIntToken(std::string_view& text);

// A colour as three numbers: "255 0 128". The fallback is for an empty text.
std::string RGBToPasStr(Rgb colour);
Rgb PasStrToRGB(std::string_view text, Rgb fallback);

}  // namespace zk
