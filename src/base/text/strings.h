// String routines beyond what std::string and fmt offer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

constexpr bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// These take off blanks and control characters. The results are views into the argument.
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);

// A line ends at CR, LF or CR LF; the last one need not end. The results are views into the argument.
std::vector<std::string_view> SplitLines(std::string_view text);

// The line of a text that starts at `start`, as SplitLines cuts it: where it ends, before its break, and where the next
// one starts (the size at the last).
struct FoundLine {
    std::size_t end, next;

    std::string_view Text(std::string_view text, std::size_t start) const { return text.substr(start, end - start); }
};
FoundLine FindLine(std::string_view text, std::size_t start);

// The lines of a text as SplitLines cuts them, for a text too long to keep a view of each: four bytes a line. The
// text must outlive the index, and only its first 4 GiB are indexed.
class LineIndex {
public:
    LineIndex() = default;
    explicit LineIndex(std::string_view text);

    std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    std::string_view operator[](std::size_t line) const {
        std::string_view text(text_.data() + starts_[line], starts_[line + 1] - starts_[line]);
        if (text.ends_with('\n')) text.remove_suffix(1);
        if (text.ends_with('\r')) text.remove_suffix(1);
        return text;
    }

private:
    std::string_view text_;
    std::vector<std::uint32_t> starts_;  // of each line, and then where another would start
};

// Takes what comes before the first separator off a text, and the separator too.
std::string_view TakeField(std::string_view& text, char separator);

// Up to `count` characters from position `start`, the first being 1. Empty when the start is outside the text.
std::string_view strsub(std::string_view text, int start, int count);

// Fills a text up to a length; a longer one is left as it is.
std::string strpad(std::string_view text, std::size_t length, char fill = ' ');
std::string PadLeft(std::string_view text, std::size_t length, char fill = ' ');

// Counts the digits at the end of a text up by one, never adding a digit: "A19" gives "A20", "A9" gives "A0".
std::string strinc(std::string_view text);

enum class CaseRule { Keep, Upper, Lower };
std::string StrApplyCase(std::string_view text, CaseRule rule);

// Lower case, but for the first letter of each word and of each folder in a path.
std::string CapitalizeWords(std::string_view text);

// A menu caption without its accelerator marks.
std::string RemoveAmpersands(std::string_view caption);

// Names are held to what every system that a drawing may travel to accepts.
enum class PathAllowed : bool { No, Yes };
bool IsValidFileName(std::string_view name, PathAllowed path = PathAllowed::No);
std::string ReplaceFileNameChars(std::string_view text, char replacement);

enum class MatchCase : bool { No, Yes };
bool HasToken(std::string_view text, std::string_view keyword, MatchCase match = MatchCase::No);
// Replaces every occurrence of a keyword. One case marker before it asks for the value in upper case, two for lower.
std::string ExpandToken(std::string_view text, std::string_view keyword, std::string_view value,
                        std::string_view caseMarker = {}, MatchCase match = MatchCase::No);

// CRC-16/ARC, when started from 0.
std::uint16_t Crc16Update(std::uint8_t byte, std::uint16_t crc);
// The checksum, in decimal, of the first 81 or 255 characters after trimming.
std::string StrCrc16Text(std::string_view text);
std::string StrCrc16Text255(std::string_view text);

}  // namespace zk
