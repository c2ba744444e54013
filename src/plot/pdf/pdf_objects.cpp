#include "plot/pdf/pdf_objects.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <thread>
#include <utility>

#include "base/compression.h"
#include "base/text/code_page.h"

namespace zk {
namespace {

// Streams that are being compressed at one time, beside the thread that makes them.
std::size_t MostStreamsPacking() {
    static const std::size_t most = std::max(1U, std::thread::hardware_concurrency() - 1);  // which reads files
    return most;
}

}  // namespace

// The comment tells programs that move files about that this one is binary.
PdfObjects::PdfObjects(const FilePath& name, std::string_view version) : file_(name) {
    file_.Write("%PDF-" + std::string(version) + "\r\n%\xE2\xE3\xCF\xD3\r\n");
}

PdfObject PdfObjects::Reserve() {
    offsets_.push_back(0);
    return offsets_.size();
}

void PdfObjects::Write(PdfObject object, std::string_view body) {
    offsets_.at(object - 1) = file_.Size();
    file_.Write(fmt::format("{} 0 obj\r\n", object));
    file_.Write(body);
    file_.Write("\r\nendobj\r\n");
}

PdfObject PdfObjects::Add(std::string_view body) {
    const PdfObject object = Reserve();
    Write(object, body);
    return object;
}

// What waits to be written is only the packed bytes: the plain text goes as soon as it is packed, and with it the room
// that the worst case of packing would have taken, so that a large plot holds a few plain streams at a time.
PdfObject PdfObjects::AddStream(std::string entries, std::string data, PackOn packOn) {
    if (packing_.size() >= MostStreamsPacking()) WriteOldestStream();
    const PdfObject object = Reserve();
    auto pack = [object, entries = std::move(entries), data = std::move(data)]() mutable {
        const std::string plain = std::move(data);
        // Tight packing takes longer than all else in a plot.
        std::string packed = Deflate(plain, Packing::Quick);
        packed.shrink_to_fit();
        return PackedStream{object, std::move(entries), std::move(packed)};
    };
    switch (packOn) {
    case PackOn::OwnThread: packing_.push_back(std::async(std::launch::async, std::move(pack))); break;
    case PackOn::Caller: {
        std::promise<PackedStream> packed;
        packed.set_value(pack());
        packing_.push_back(packed.get_future());
        break;
    }
    }
    return object;
}

void PdfObjects::WriteStream(const PackedStream& stream) {
    offsets_.at(stream.object - 1) = file_.Size();
    file_.Write(fmt::format("{} 0 obj\r\n<< {} /Filter /FlateDecode /Length {} >>\r\nstream\r\n", stream.object,
                            stream.entries, stream.packed.size()));
    file_.Write(stream.packed);
    file_.Write("\r\nendstream\r\nendobj\r\n");
}

void PdfObjects::WriteOldestStream() {
    WriteStream(packing_.front().get());
    packing_.pop_front();
}

Result<> PdfObjects::Finish(PdfObject catalogue, PdfObject information) {
    while (!packing_.empty()) WriteOldestStream();
    const std::uint64_t table = file_.Size();
    const std::size_t entries = offsets_.size() + 1;
    file_.Write(fmt::format("xref\r\n0 {}\r\n0000000000 65535 f\r\n", entries));
    for (const std::uint64_t offset : offsets_) file_.Write(fmt::format("{:010} 00000 n\r\n", offset));
    file_.Write(fmt::format("trailer\r\n<< /Size {} /Info {} /Root {} >>\r\nstartxref\r\n{}\r\n%%EOF\r\n", entries,
                            PdfRef(information), PdfRef(catalogue), table));
    return file_.Commit();
}

std::string PdfRef(PdfObject object) { return fmt::format("{} 0 R", object); }

std::string PdfRefs(std::span<const PdfObject> objects) {
    std::string list;
    for (const PdfObject object : objects) list += PdfRef(object) + ' ';
    return list;
}

std::string PdfText(std::string_view text) {
    if (!std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; })) {
        std::string utf16 = "<FEFF";
        for (const char c : text) utf16 += fmt::format("{:04X}", static_cast<unsigned>(ToUnicode(c)));
        return utf16 + '>';
    }
    std::string literal = "(";
    for (const char c : text) {
        if (c == '(' || c == ')' || c == '\\') literal += '\\';
        literal += c;
    }
    return literal + ')';
}

std::string PdfContentString(std::string_view text) {
    std::string literal = "(";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte < ' ' || byte > '~') {
            literal += fmt::format("\\{:03o}", byte);
        } else {
            literal += c;
        }
    }
    return literal + ')';
}

namespace {

// What std::llround gives for a value that is not negative, without the call: the whole part and the half that
// follows it are told apart exactly, since the fraction below a whole number is a double too.
long long RoundedHalfUp(double value) {
    constexpr double Largest = 0x1p62;  // whose whole part a long long holds with room to spare
    if (!(value < Largest)) return std::llround(value);
    const auto whole = static_cast<long long>(value);
    return value - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
}

// Each number below a thousand as a whole part, its digits from the first, and as three decimals, of which only those
// up to the last that is not a zero are kept. Each is copied three bytes at a time, whatever it keeps.
struct DigitsOfAThousandth {
    std::array<char, 3> whole;
    std::uint8_t wholeDigits;
    std::array<char, 3> decimals;
    std::uint8_t keptDecimals;
};

constexpr auto DigitsBelowAThousand = [] {
    std::array<DigitsOfAThousandth, 1000> table{};
    for (int n = 0; n < 1000; ++n) {
        const std::array<char, 3> padded{static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10),
                                         static_cast<char>('0' + n % 10)};
        const int wholeDigits = n >= 100 ? 3 : n >= 10 ? 2 : 1;
        DigitsOfAThousandth& digits = table[static_cast<std::size_t>(n)];
        for (int i = 0; i < wholeDigits; ++i) digits.whole[i] = padded[3 - wholeDigits + i];
        digits.wholeDigits = static_cast<std::uint8_t>(wholeDigits);
        digits.decimals = padded;
        digits.keptDecimals = static_cast<std::uint8_t>(n % 10 != 0 ? 3 : n % 100 != 0 ? 2 : n != 0 ? 1 : 0);
    }
    return table;
}();

// In whole numbers, because a large plan has millions of these; a sheet's are below a thousand points, whose digits a
// table gives.
inline char* WriteThousandths(char* out, bool negative, std::uint64_t thousandths) {
    constexpr unsigned Parts = 1000;
    if (negative && thousandths != 0) *out++ = '-';

    std::uint64_t whole = thousandths / Parts;
    if (whole < Parts) {
        const DigitsOfAThousandth& digits = DigitsBelowAThousand[whole];
        std::memcpy(out, digits.whole.data(), digits.whole.size());
        out += digits.wholeDigits;
    } else {
        // The digits of the whole part are counted, then written from the last, in place.
        int digitCount = 1;
        for (std::uint64_t rest = whole; rest >= 10; rest /= 10) ++digitCount;
        out += digitCount;
        for (char* digit = out; digit != out - digitCount; whole /= 10) *--digit = static_cast<char>('0' + whole % 10);
    }
    const DigitsOfAThousandth& fraction = DigitsBelowAThousand[thousandths % Parts];
    out[0] = '.';
    std::memcpy(out + 1, fraction.decimals.data(), fraction.decimals.size());
    out += fraction.keptDecimals != 0 ? 1 + fraction.keptDecimals : 0;
    *out++ = ' ';
    return out;
}

}  // namespace

char* WritePdfReal(char* out, double value) {
    return WriteThousandths(out, value < 0, static_cast<std::uint64_t>(RoundedHalfUp(std::abs(value) * 1000)));
}

void AppendPdfReal(std::string& out, double value) {
    std::array<char, LongestPdfReal> written;
    const char* end = WritePdfReal(written.data(), value);
    out.append(written.data(), static_cast<std::size_t>(end - written.data()));
}

// With seven digits at most in the whole part of what is kept, at one dot to the inch.
constexpr int MostKeptDots = 65'535;

PdfDotScale::PdfDotScale(int dpi, int mostKept) : pointsPerDot_(PointsPerInch / dpi) {
    constexpr int ThousandthsPerInch = 72'000;
    if (dpi > 0 && ThousandthsPerInch % dpi == 0) thousandthsPerDot_ = ThousandthsPerInch / dpi;
    if (thousandthsPerDot_ != 0 && mostKept > 0)
        kept_.resize(static_cast<std::size_t>(std::min(mostKept, MostKeptDots)) + 1);
}

// The product of a dot's length and the largest count of dots, 2^31, is below 2^48 thousandths, where the three
// roundings of the double product move it by less than a tenth of one: it rounds to the whole product.
inline char* PdfDotScale::WriteWhole(char* out, int dots) const {
    const auto magnitude = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(dots)));
    return WriteThousandths(out, dots < 0, magnitude * thousandthsPerDot_);
}

// Apart from WriteKept, which stays short enough to be inlined where every point is written.
char* PdfDotScale::WriteUnkept(char* out, int dots) const { return WriteWhole(out, dots); }

const PdfDotScale::KeptText& PdfDotScale::Keep(int dots) {
    KeptText& kept = kept_[static_cast<std::size_t>(dots)];
    kept.length = static_cast<std::uint8_t>(WriteWhole(kept.text.data(), dots) - kept.text.data());
    return kept;
}

char* PdfDotScale::WriteUnscaled(char* out, int dots) const { return WritePdfReal(out, dots * pointsPerDot_); }

// What WritePoint does, with the table held where the characters written cannot reach it: the compiler must take each
// of them for a write to the scale's own fields, and would read those again for every length.
char* PdfDotScale::WritePathLines(char* out, std::span<const DevicePoint> points, char firstOperator) {
    char operation = firstOperator;
    if (thousandthsPerDot_ == 0) {
        for (const DevicePoint& p : points) {
            out = WritePoint(out, p.x, p.y);
            out[0] = std::exchange(operation, 'l');
            out[1] = '\n';
            out += 2;
        }
        return out;
    }
    const KeptText* const table = kept_.data();
    const std::size_t tableSize = kept_.size();  // a negative length comes out larger, and is not kept
    const auto write = [&](char* at, int dots) {
        if (static_cast<std::size_t>(static_cast<unsigned>(dots)) >= tableSize) return WriteUnkept(at, dots);
        const KeptText& seen = table[static_cast<std::size_t>(dots)];
        const KeptText& kept = seen.length != 0 ? seen : Keep(dots);
        std::memcpy(at, &kept, sizeof(KeptText));
        return at + kept.length;
    };
    for (const DevicePoint& p : points) {
        out = write(write(out, p.x), p.y);
        out[0] = std::exchange(operation, 'l');
        out[1] = '\n';
        out += 2;
    }
    return out;
}

void AppendPdfColourPart(std::string& out, double part) {
    // From 0 to 1 in steps of 1/255, %g never needs an exponent.
    fmt::format_to(std::back_inserter(out), "{:.2g} ", std::clamp(part, 0.0, 1.0));
}

}  // namespace zk
