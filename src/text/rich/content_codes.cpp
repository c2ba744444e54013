/*
 * Rewrites formatted text in place of parsing it into runs. ConvertContentCodeValues copies the
 * content through and replaces just the values after \C and \H, while WithoutLastParagraphCode
 * drops one closing code. Both reckon with escaped backslashes, which would otherwise make
 * ordinary letters look like codes.
 */
#include "text/rich/content_codes.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text/numbers.h"
#include "base/text/strings.h"

namespace zk {
namespace {

std::string MappedColour(std::string_view value, std::span<const int> colours) {
    // An empty value passes this test and counts as colour 0. A value with other characters, or a
    // number outside the table, comes back as written.
    if (!std::ranges::all_of(value, IsDigitChar)) return std::string(value);
    const int colour = value.empty() ? 0 : PasStrToIntDef(value, -1);
    return colour >= 0 && colour < std::ssize(colours) ? std::to_string(colours[colour]) : std::string(value);
}

std::string ConvertedHeight(std::string_view value, Exchange direction, double factor) {
    // A height ending in x is a factor relative to another height, so a change of units does not
    // touch it.
    if (value.ends_with('x') || value.ends_with('X')) return std::string(value);
    const double height = PasStrToRealDef(value, 1);
    // With a unit factor of 25.4, a height of 2 goes out as 50.8 and comes in again as 2.
    return fmt::format("{:.15g}", direction == Exchange::Outbound ? height * factor : height / factor);
}

}  // namespace

std::string ConvertContentCodeValues(std::string_view content, Exchange direction, const ExchangeMapping& mapping) {
    std::string converted;
    while (!content.empty()) {
        // Taking a backslash together with what follows steps over those that are escaped.
        const std::string_view token = content.substr(0, content.front() == '\\' ? 2 : 1);
        converted += token;
        content.remove_prefix(token.size());
        if (token != "\\C" && token != "\\H") continue;

        // Stops before the semicolon, which the next pass copies like ordinary text. Without one,
        // the rest of the content is the value.
        const std::string_view value = content.substr(0, content.find(';'));
        content.remove_prefix(value.size());
        converted += token == "\\C" ? MappedColour(value, mapping.colours)
                                    : ConvertedHeight(value, direction, mapping.unitFactor);
    }
    return converted;
}

std::string WithoutLastParagraphCode(std::string_view content) {
    constexpr std::string_view Ending = "\\P}";
    if (!content.ends_with(Ending)) return std::string(content);
    const std::string_view before = content.substr(0, content.size() - Ending.size());
    // Backslashes in front pair up as escapes. An odd count means that the last one escapes the
    // backslash of the ending: a\\P} is a backslash and the letter P, and is kept.
    const std::size_t backslashes = before.size() - (before.find_last_not_of('\\') + 1);
    return backslashes % 2 == 0 ? std::string(before) + '}' : std::string(content);
}

}  // namespace zk
