#include "base/text/strings.h"

#include <algorithm>

#include "base/text/code_page.h"

namespace zk {
namespace {

constexpr std::string_view NeverInNames = "\"*<>?|";
constexpr std::string_view OnlyInPaths = ":\\/";

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool IsOneOf(char c, std::string_view set) { return set.find(c) != set.npos; }

std::string Comparable(std::string_view text, MatchCase match) {
    return match == MatchCase::Yes ? std::string(text) : UpperCase(text);
}

// Takes up to two case markers off the end of a text, and tells what they ask for.
CaseRule TakeCaseMarkers(std::string_view& text, std::string_view marker) {
    CaseRule rule = CaseRule::Keep;
    for (const CaseRule next : {CaseRule::Upper, CaseRule::Lower}) {
        if (marker.empty() || !text.ends_with(marker)) break;
        text.remove_suffix(marker.size());
        rule = next;
    }
    return rule;
}

}  // namespace

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

std::vector<std::string_view> SplitLines(std::string_view text) {
    // The breaks are found by searches for each kind, which skip many characters at a time: the files of messages and
    // labels that every start reads hold some 50,000 lines. The next '\n' is kept, so that a file of lone '\r's is not
    // searched to its end at every line.
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    std::size_t newline = text.find('\n');
    while (at < text.size()) {
        if (newline < at) newline = text.find('\n', at);
        const std::size_t end = std::min(text.substr(0, newline).find('\r', at), newline);
        lines.push_back(text.substr(at, end - at));
        if (end == text.npos) break;
        at = end;
        if (text[at] == '\r') ++at;
        if (at < text.size() && text[at] == '\n') ++at;
    }
    return lines;
}

std::string_view TakeField(std::string_view& text, char separator) {
    const std::string_view field = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

std::string_view strsub(std::string_view text, int start, int count) {
    if (start < 1 || start > std::ssize(text) || count < 1) return {};
    return text.substr(start - 1, count);
}

std::string strpad(std::string_view text, std::size_t length, char fill) {
    std::string padded(text);
    padded.resize(std::max(length, text.size()), fill);
    return padded;
}

std::string PadLeft(std::string_view text, std::size_t length, char fill) {
    return std::string(length - std::min(length, text.size()), fill).append(text);
}

std::string strinc(std::string_view text) {
    std::string next(text);
    for (auto digit = next.rbegin(); digit != next.rend() && IsDigitChar(*digit); ++digit) {
        if (*digit != '9') {
            ++*digit;
            break;
        }
        *digit = '0';
    }
    return next;
}

std::string StrApplyCase(std::string_view text, CaseRule rule) {
    if (rule == CaseRule::Keep) return std::string(text);
    return rule == CaseRule::Upper ? UpperCase(text) : LowerCase(text);
}

std::string CapitalizeWords(std::string_view text) {
    std::string words = LowerCase(text);
    bool startsWord = true;
    for (char& c : words) {
        if (startsWord) c = UpCaseChar(c);
        startsWord = IsOneOf(c, " \\/");
    }
    return words;
}

std::string RemoveAmpersands(std::string_view caption) {
    std::string plain(caption);
    std::erase(plain, '&');
    return plain;
}

bool IsValidFileName(std::string_view name, PathAllowed path) {
    return std::ranges::none_of(name, [path](char c) {
        return IsOneOf(c, NeverInNames) || (path == PathAllowed::No && IsOneOf(c, OnlyInPaths));
    });
}

std::string ReplaceFileNameChars(std::string_view text, char replacement) {
    std::string name(text);
    std::ranges::replace_if(
        name, [](char c) { return IsOneOf(c, NeverInNames) || IsOneOf(c, OnlyInPaths); }, replacement);
    return name;
}

bool HasToken(std::string_view text, std::string_view keyword, MatchCase match) {
    return !keyword.empty() && Comparable(text, match).find(Comparable(keyword, match)) != std::string::npos;
}

std::string ExpandToken(std::string_view text, std::string_view keyword, std::string_view value,
                        std::string_view caseMarker, MatchCase match) {
    if (keyword.empty()) return std::string(text);
    const std::string searched = Comparable(text, match);
    const std::string wanted = Comparable(keyword, match);

    std::string expanded;
    std::size_t done = 0;
    for (std::size_t hit; (hit = searched.find(wanted, done)) != searched.npos; done = hit + wanted.size()) {
        std::string_view before = text.substr(done, hit - done);
        const CaseRule rule = TakeCaseMarkers(before, caseMarker);
        expanded.append(before).append(StrApplyCase(value, rule));
    }
    return expanded.append(text.substr(done));
}

std::uint16_t Crc16Update(std::uint8_t byte, std::uint16_t crc) {
    constexpr std::uint16_t Polynomial = 0xA001;
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? Polynomial : 0);
    return crc;
}

std::string StrCrc16Text(std::string_view text) { return StrCrc16Text255(text.substr(0, 81)); }

std::string StrCrc16Text255(std::string_view text) {
    std::uint16_t crc = 0;
    for (const char c : Trim(text.substr(0, 255))) crc = Crc16Update(static_cast<std::uint8_t>(c), crc);
    return std::to_string(crc);
}

}  // namespace zk
