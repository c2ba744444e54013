#include "fileio/dxf/reader_groups.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <optional>

#include "base/text/strings.h"
#include "fileio/dxf/messages.h"

namespace zk {
namespace {

// The last fourteen bytes of the first line of a binary file; what comes before them names the maker.
constexpr std::string_view BinaryMark{"Binary DXF\r\n\x1a\0", 14};
constexpr std::size_t BinaryHeadSize = 22;

struct CodeRange {
    int first, last;
    DxfValueKind kind;
};

constexpr CodeRange CodeRanges[] = {
    {0, 9, DxfValueKind::Text},        {10, 59, DxfValueKind::Real},      {60, 79, DxfValueKind::Integer},
    {90, 99, DxfValueKind::Integer},   {100, 109, DxfValueKind::Text},    {110, 149, DxfValueKind::Real},
    {160, 179, DxfValueKind::Integer}, {210, 239, DxfValueKind::Real},    {270, 289, DxfValueKind::Integer},
    {290, 299, DxfValueKind::Bool},    {300, 309, DxfValueKind::Text},    {310, 319, DxfValueKind::Binary},
    {320, 369, DxfValueKind::Text},    {370, 389, DxfValueKind::Integer}, {390, 399, DxfValueKind::Text},
    {400, 409, DxfValueKind::Integer}, {410, 419, DxfValueKind::Text},    {420, 429, DxfValueKind::Integer},
    {430, 439, DxfValueKind::Text},    {440, 459, DxfValueKind::Integer}, {460, 469, DxfValueKind::Real},
    {470, 481, DxfValueKind::Text},    {999, 1003, DxfValueKind::Text},   {1004, 1004, DxfValueKind::Binary},
    {1005, 1009, DxfValueKind::Text},  {1010, 1059, DxfValueKind::Real},  {1060, 1071, DxfValueKind::Integer},
};

constexpr int HighestRangedCode = 1071;

// The kind of every code up to the highest that the ranges name, so that a group costs one look-up.
constexpr auto KindsByCode = [] {
    std::array<DxfValueKind, HighestRangedCode + 1> kinds{};
    kinds.fill(DxfValueKind::Text);
    for (const CodeRange& range : CodeRanges)
        for (int code = range.first; code <= range.last; ++code) kinds[code] = range.kind;
    return kinds;
}();

// Blanks around a value are rare; most values are taken as they stand.
std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    if (!text.empty() && !blank(text.front()) && !blank(text.back())) return text;
    return Trim(text);
}

// The width in bytes of an integer in a binary file.
int IntegerWidth(int code) {
    if ((code >= 90 && code <= 99) || (code >= 420 && code <= 459) || code == 1071) return 4;
    if (code >= 160 && code <= 169) return 8;
    return 2;
}

template <class T>
T LittleEndian(const char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);  // the program runs on little-endian machines only
    return value;
}

// Powers of ten that a double holds exactly.
constexpr auto ExactPowersOfTen = [] {
    std::array<double, 23> powers{};
    double power = 1;
    for (double& each : powers) {
        each = power;
        power *= 10;
    }
    return powers;
}();

// Runs of digits are found and read eight bytes at a time, without a branch for each digit.
constexpr std::size_t WordBytes = 8;
constexpr std::uint64_t EachByte(std::uint8_t byte) { return 0x0101010101010101ULL * byte; }

std::uint64_t WordAt(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);  // the program runs on little-endian machines only
    return word;
}

// How many of the eight bytes from `at` are ASCII digits before the first that is none.
int DigitRun(const char* at) {
    const std::uint64_t values = WordAt(at) ^ EachByte('0');
    // A byte above 9 gets its top bit set; the carry that it may pass on reaches only bytes after it.
    const std::uint64_t nonDigits = (values | (values + EachByte(0x80 - 10))) & EachByte(0x80);
    return nonDigits ? std::countr_zero(nonDigits) / 8 : static_cast<int>(WordBytes);
}

// Where the first "\n" of the eight bytes from `at` lies, or null when there is none: most values are short, and their
// ends are found so at less cost than by a call of memchr. Of the bits that flag bytes as zero, only those above the
// first that is can be wrong, since only a zero byte makes the subtraction borrow.
const char* LineBreakInWord(const char* at) {
    const std::uint64_t values = WordAt(at) ^ EachByte('\n');
    const std::uint64_t breaks = (values - EachByte(1)) & ~values & EachByte(0x80);
    return breaks ? at + std::countr_zero(breaks) / 8 : nullptr;
}

// The number that the first `count` bytes of the word write, all digits, 1 to 8 of them. Inlined, as a call would
// cost as much as the sum.
[[gnu::always_inline]] inline std::uint32_t DigitsValue(std::uint64_t word, int count) {
    // The digits go to the top of the word, behind leading zeros, and are then paired up by multiplication: two digits
    // to a byte, four to a half-word, eight to the whole.
    std::uint64_t value = (word - EachByte('0')) << (8 * (static_cast<int>(WordBytes) - count));
    value = value * 10 + (value >> 8);
    constexpr std::uint64_t Pairs = 0x000000FF000000FF;
    value = ((value & Pairs) * (100 + (1000000ULL << 32)) + ((value >> 16) & Pairs) * (1 + (10000ULL << 32))) >> 32;
    return static_cast<std::uint32_t>(value);
}

// The same for the first `count` bytes from `at`.
std::uint32_t DigitsValue(const char* at, int count) { return DigitsValue(WordAt(at), count); }

constexpr std::uint32_t DecimalPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// The bytes that must follow the start of a plain number or code for its reading, with its line break, to stay inside
// the file: a sign, seven digits, a point and the word of decimals after it, and a break.
constexpr std::ptrdiff_t PlainRoom = 24;

struct PlainNumber {
    double value = 0;
    const char* end = nullptr;  // of its text
};

// A real as most files write it, digits with a point between them and no exponent, each side shorter than eight
// digits: its digits make an integer that a double holds, which divided by a power of ten that is exact is the
// correctly rounded value, the same that from_chars gives, at a fraction of its cost. Read from `at` as far as that
// form goes; nothing when it is none, and when fewer than PlainRoom bytes can be read from `at`. Inlined into the
// reading of each real, where a call would hand its result back through memory.
[[gnu::always_inline]] inline std::optional<PlainNumber> PlainDecimalAt(const char* at, const char* readable) {
    if (readable - at < PlainRoom) return std::nullopt;
    const bool negative = *at == '-';
    at += negative ? 1 : 0;
    const std::uint64_t wholeWord = WordAt(at);
    const int whole = DigitRun(at);
    if (whole == static_cast<int>(WordBytes)) return std::nullopt;
    at += whole;
    int decimals = 0;
    std::uint64_t digits = 0;
    if (*at == '.') {
        ++at;
        const std::uint64_t decimalWord = WordAt(at);
        decimals = DigitRun(at);
        if (decimals == static_cast<int>(WordBytes)) return std::nullopt;
        at += decimals;
        if (whole + decimals == 0) return std::nullopt;
        if (whole + decimals <= static_cast<int>(WordBytes)) {
            // Both parts fit in one word, the point taken out, and are read as one run of digits.
            const std::uint64_t wholeBytes = (1ULL << (8 * whole)) - 1;
            digits = DigitsValue((wholeWord & wholeBytes) | (decimalWord << (8 * whole)), whole + decimals);
        } else {
            digits = std::uint64_t{DigitsValue(wholeWord, whole)} * DecimalPowers[decimals] +
                     DigitsValue(decimalWord, decimals);
        }
    } else {
        if (whole == 0) return std::nullopt;
        digits = DigitsValue(wholeWord, whole);
    }
    const double value = static_cast<double>(digits) / ExactPowersOfTen[static_cast<std::size_t>(decimals)];
    return PlainNumber{negative ? -value : value, at};
}

// The same for the whole of a text.
std::optional<double> PlainDecimal(std::string_view text, const char* readable) {
    if (text.empty()) return std::nullopt;
    const std::optional<PlainNumber> plain = PlainDecimalAt(text.data(), readable);
    if (!plain || plain->end != text.data() + text.size()) return std::nullopt;
    return plain->value;
}

// The length of the line break at `at`, "\n" or "\r\n"; 0 when there is none.
int LineBreakAt(const char* at) {
    if (*at == '\n') return 1;
    return *at == '\r' && at[1] == '\n' ? 2 : 0;
}

// A group code of up to eight digits, as all are written. Nothing for any other form, and when fewer than eight
// bytes can be read from its start.
std::optional<int> PlainInteger(std::string_view text, const char* readable) {
    if (text.empty() || text.size() > WordBytes || readable - text.data() < static_cast<std::ptrdiff_t>(WordBytes))
        return std::nullopt;
    if (DigitRun(text.data()) != static_cast<int>(text.size())) return std::nullopt;
    return static_cast<int>(DigitsValue(text.data(), static_cast<int>(text.size())));
}

// The value of a group whose code gives it this kind.
bool ParseNumber(DxfGroup& group, DxfValueKind kind, const char* readable) {
    const std::string_view text = TrimBlanks(group.text);
    const char* end = text.data() + text.size();
    switch (kind) {
    case DxfValueKind::Real: {
        if (text.empty()) return false;
        const char* first = text.data() + (text.front() == '+' ? 1 : 0);
        if (const std::optional<double> plain = PlainDecimal({first, end}, readable)) {
            group.real = *plain;
            return true;
        }
        const auto [at, error] = std::from_chars(first, end, group.real);
        if (error != std::errc() || at != end) {
            // Some writers put a decimal comma.
            std::string copy(text);
            for (char& c : copy)
                if (c == ',') c = '.';
            const auto [at2, error2] = std::from_chars(copy.data(), copy.data() + copy.size(), group.real);
            if (error2 != std::errc() || at2 != copy.data() + copy.size()) return false;
        }
        return std::isfinite(group.real);
    }
    case DxfValueKind::Integer:
    case DxfValueKind::Bool: {
        if (text.empty()) return false;
        const char* first = text.data() + (text.front() == '+' ? 1 : 0);
        const auto [at, error] = std::from_chars(first, end, group.integer);
        if (error == std::errc() && at == end) return true;
        // A real where an integer belongs is taken by its whole part.
        double real = 0;
        const auto [at2, error2] = std::from_chars(first, end, real);
        if (error2 != std::errc() || at2 != end || !(std::abs(real) < 9e18)) return false;
        group.integer = static_cast<std::int64_t>(real);
        return true;
    }
    case DxfValueKind::Text:
    case DxfValueKind::Binary: return true;
    }
    return true;
}

}  // namespace

DxfValueKind ValueKindOfCode(int code) {
    return code >= 0 && code <= HighestRangedCode ? KindsByCode[code] : DxfValueKind::Text;
}

Error DxfError(int line, std::string_view what, bool binary) {
    return {GetMsg(binary ? msg::DxfDamagedAtByte : msg::DxfDamagedAtLine) + std::to_string(line) + ": " +
            std::string(what)};
}

DxfGroupReader::DxfGroupReader(std::string_view bytes) : bytes_(bytes) {
    if (bytes_.size() >= BinaryHeadSize && bytes_.substr(8, BinaryMark.size()) == BinaryMark) {
        binary_ = true;
        position_ = BinaryHeadSize;
        // The first group is always code 0: in one byte, "SECTION" follows at once.
        shortCodes_ = position_ + 1 < bytes_.size() && bytes_[position_ + 1] != '\0';
    } else if (bytes_.starts_with("\xEF\xBB\xBF")) {
        position_ = 3;
    }
}

Result<std::optional<DxfGroup>> DxfGroupReader::Next() {
    if (putBack_) return std::exchange(putBack_, std::nullopt);
    return binary_ ? NextBinary() : NextAscii();
}

// Inlined into the reading of each group, like that reading itself.
[[gnu::always_inline]] inline std::string_view DxfGroupReader::ReadLine() {
    if (position_ >= bytes_.size()) return {};
    const char* start = bytes_.data() + position_;
    const std::size_t left = bytes_.size() - position_;
    const char* end = left >= WordBytes ? LineBreakInWord(start) : nullptr;
    if (!end) end = static_cast<const char*>(std::memchr(start, '\n', left));
    std::size_t length = end ? static_cast<std::size_t>(end - start) : left;
    position_ += end ? length + 1 : length;
    ++line_;
    if (length > 0 && start[length - 1] == '\r') --length;
    return std::string_view(start, length);
}

Result<std::optional<DxfGroup>> DxfGroupReader::NextAscii() {
    DxfGroup group;
    switch (ReadAscii(group)) {
    case Got::Group: return std::optional(group);
    case Got::End: return std::optional<DxfGroup>();
    case Got::Damage: break;
    }
    return *std::exchange(damage_, std::nullopt);
}

// Inlined into the loops that read groups one after another, where a call for each would cost a tenth of its reading.
[[gnu::always_inline]] inline DxfGroupReader::Got DxfGroupReader::ReadAscii(DxfGroup& group) {
    const auto damaged = [&](int line, Msg what) {
        damage_ = DxfError(line, GetMsg(what));
        return Got::Damage;
    };
    // Most groups are read without looking for the ends of their lines first: a code of digits alone, and a real in
    // the plain form, each right before its line break.
    if (ReadPlainCode(group)) {
        if (ValueKindOfCode(group.code) == DxfValueKind::Real && ReadPlainReal(group)) return Got::Group;
    } else {
        std::string_view codeLine;
        // Blank lines between groups are forgiven at the end of a file only.
        do {
            codeLine = ReadLine();
            if (!codeLine.data()) return Got::End;
        } while (position_ >= bytes_.size() && Trim(codeLine).empty());
        group.line = line_;
        const std::string_view codeText = TrimBlanks(codeLine);
        if (const std::optional<int> plain = PlainInteger(codeText, bytes_.data() + bytes_.size())) {
            group.code = *plain;
        } else {
            const auto [at, error] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), group.code);
            if (codeText.empty() || error != std::errc() || at != codeText.data() + codeText.size() || group.code < 0)
                return damaged(group.line, msg::DxfCodeNotNumber);
        }
    }
    const std::string_view value = ReadLine();
    if (!value.data()) {
        endedAtCode_ = true;
        return damaged(group.line, msg::DxfValueMissing);
    }
    group.text = value;
    // Texts, a third of all groups, stand as they are, without a call to find that out.
    const DxfValueKind kind = ValueKindOfCode(group.code);
    if (kind == DxfValueKind::Text || kind == DxfValueKind::Binary) return Got::Group;
    if (!ParseNumber(group, kind, bytes_.data() + bytes_.size())) return damaged(line_, msg::DxfValueNotNumber);
    return Got::Group;
}

inline bool DxfGroupReader::ReadPlainCode(DxfGroup& group) {
    if (static_cast<std::ptrdiff_t>(bytes_.size() - position_) < PlainRoom) return false;
    const char* at = bytes_.data() + position_;
    const int digits = DigitRun(at);
    const int lineBreak = LineBreakAt(at + digits);
    if (digits == 0 || digits == static_cast<int>(WordBytes) || lineBreak == 0) return false;
    // Nearly every code has one or two digits, whose value is had at less cost than by the general sum.
    const int first = at[0] - '0';
    group.code = digits == 1   ? first
                 : digits == 2 ? first * 10 + (at[1] - '0')
                               : static_cast<int>(DigitsValue(at, digits));
    position_ += static_cast<std::size_t>(digits + lineBreak);
    group.line = ++line_;
    return true;
}

[[gnu::always_inline]] inline bool DxfGroupReader::ReadPlainReal(DxfGroup& group) {
    const char* start = bytes_.data() + position_;
    const std::optional<PlainNumber> plain = PlainDecimalAt(start, bytes_.data() + bytes_.size());
    if (!plain) return false;
    const int lineBreak = LineBreakAt(plain->end);
    if (lineBreak == 0) return false;
    group.text = std::string_view(start, plain->end);
    group.real = plain->value;
    position_ = static_cast<std::size_t>(plain->end - bytes_.data() + lineBreak);
    ++line_;
    return true;
}

Result<bool> DxfGroupReader::ReadBody(std::vector<DxfGroup>& body) {
    if (putBack_) {
        if (putBack_->code == 0) return true;
        body.push_back(*std::exchange(putBack_, std::nullopt));
    }
    if (binary_) {
        for (;;) {
            auto next = NextBinary();
            if (!next) return next.error();
            if (!*next) return false;
            if ((*next)->code == 0) {
                PutBack(**next);
                return true;
            }
            body.push_back(**next);
        }
    }
    // Each group is read straight into its place.
    for (;;) {
        DxfGroup& group = body.emplace_back();
        const Got got = ReadAscii(group);
        if (got == Got::Group && group.code != 0) continue;
        if (got == Got::Group) PutBack(group);
        body.pop_back();
        if (got == Got::Damage) return *std::exchange(damage_, std::nullopt);
        return got == Got::Group;
    }
}

Result<std::optional<DxfGroup>> DxfGroupReader::NextBinary() {
    if (position_ >= bytes_.size()) return std::optional<DxfGroup>();
    DxfGroup group;
    group.line = static_cast<int>(std::min<std::size_t>(position_, INT32_MAX));
    const auto need = [&](std::size_t count) { return bytes_.size() - position_ >= count; };
    const auto missing = [&] {
        endedAtCode_ = true;
        return DxfError(group.line, GetMsg(msg::DxfValueMissing), true);
    };
    if (shortCodes_) {
        group.code = static_cast<unsigned char>(bytes_[position_++]);
        if (group.code == 255) {
            if (!need(2)) return missing();
            group.code = static_cast<std::uint16_t>(LittleEndian<std::int16_t>(&bytes_[position_]));
            position_ += 2;
        }
    } else {
        if (!need(2)) return missing();
        group.code = static_cast<std::uint16_t>(LittleEndian<std::int16_t>(&bytes_[position_]));
        position_ += 2;
    }
    switch (ValueKindOfCode(group.code)) {
    case DxfValueKind::Text: {
        const std::size_t end = bytes_.find('\0', position_);
        if (end == std::string_view::npos) return missing();
        group.text = bytes_.substr(position_, end - position_);
        position_ = end + 1;
        break;
    }
    case DxfValueKind::Real:
        if (!need(8)) return missing();
        group.real = LittleEndian<double>(&bytes_[position_]);
        position_ += 8;
        if (!std::isfinite(group.real)) return DxfError(group.line, GetMsg(msg::DxfValueNotNumber), true);
        break;
    case DxfValueKind::Bool:
        if (!need(1)) return missing();
        group.integer = static_cast<unsigned char>(bytes_[position_++]);
        break;
    case DxfValueKind::Integer: {
        const int width = shortCodes_ && group.code < 90 ? 2 : IntegerWidth(group.code);
        if (!need(width)) return missing();
        group.integer = width == 2   ? LittleEndian<std::int16_t>(&bytes_[position_])
                        : width == 4 ? LittleEndian<std::int32_t>(&bytes_[position_])
                                     : LittleEndian<std::int64_t>(&bytes_[position_]);
        position_ += width;
        break;
    }
    case DxfValueKind::Binary: {
        if (!need(1)) return missing();
        const std::size_t length = static_cast<unsigned char>(bytes_[position_++]);
        if (!need(length)) return missing();
        group.text = bytes_.substr(position_, length);
        position_ += length;
        break;
    }
    }
    return std::optional(group);
}

}  // namespace zk
