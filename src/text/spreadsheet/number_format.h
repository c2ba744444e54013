// A number of a workbook's cell as its number format shows it: fixed decimals, thousands, percent, exponents, dates
// and times, and the literal texts around them. Colours and conditions of a format are left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zk {

// The workbook counts days from the last day of 1899, or from the first of 1904.
enum class DateSystem { From1900, From1904 };

// The format code of one of the workbook's numbered built-in formats, in its English form; none for a number that
// names no built-in format. Number 14, the desktop's short date, is day, month and year.
std::optional<std::string_view> BuiltInNumberFormat(int number);

// "General" (or an empty code) shows at most ten significant digits.
std::string FormatCellNumber(double value, std::string_view code, DateSystem dates = DateSystem::From1900);

// True for a code that shows a date or a time.
bool IsDateFormat(std::string_view code);

}  // namespace zk
