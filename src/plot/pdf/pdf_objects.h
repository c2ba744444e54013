// The numbered objects of a PDF file, and the table that finds them.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <future>
#include <string>
#include <vector>

#include "base/files/safe_writer.h"
#include "platform/canvas/canvas.h"

namespace zk {

using PdfObject = std::size_t;

inline constexpr double PointsPerInch = 72;

class PdfObjects {
public:
    PdfObjects(const FilePath& name, std::string_view version);

    // A number for an object that is to be written later.
    PdfObject Reserve();

    void Write(PdfObject object, std::string_view body);
    PdfObject Add(std::string_view body);

    // Where the data is compressed: on a thread of its own while the caller goes on, or by the caller, where the
    // caller has nothing to go on with, as with the last stream of the file, which it would only wait for.
    enum class PackOn { OwnThread, Caller };
    // The object is written once its data is compressed, in the order of adding either way. The entries are those of
    // its dictionary that do not concern that.
    PdfObject AddStream(std::string entries, std::string data, PackOn packOn = PackOn::OwnThread);

    // Until this succeeds, a file of the same name is left as it was.
    Result<> Finish(PdfObject catalogue, PdfObject information);

private:
    struct PackedStream {
        PdfObject object;
        std::string entries;
        std::string packed;
    };

    void WriteStream(const PackedStream& stream);
    void WriteOldestStream();

    SafeWriter file_;
    std::vector<std::uint64_t> offsets_;             // of object n at n - 1
    std::deque<std::future<PackedStream>> packing_;  // oldest first
};

// "7 0 R"
std::string PdfRef(PdfObject object);
std::string PdfRefs(std::span<const PdfObject> objects);  // without brackets

// With its delimiters, in a form that holds every character.
std::string PdfText(std::string_view text);

// A string of a page's content, with its delimiters, byte for byte in the code page: no byte of it can end the string
// or reach the operators around it.
std::string PdfContentString(std::string_view text);

// To a thousandth and never with an exponent, followed by a blank.
void AppendPdfReal(std::string& out, double value);
// The same into a buffer of LongestPdfReal characters at least; the end of what it wrote.
inline constexpr std::size_t LongestPdfReal = 26;  // a sign, the 20 digits of the largest whole, 3 decimals, a blank
char* WritePdfReal(char* out, double value);
// A colour component from 0 to 1, to two significant digits, followed by a blank.
void AppendPdfColourPart(std::string& out, double part);

// Lengths in a printer's dots, written in points: what WritePdfReal writes for dots * 72 / dpi. Where a dot is a whole
// number of thousandths of a point, as at every usual resolution, that is worked out in whole numbers, which the
// rounding of the product always comes to. The text of a length from 0 to `mostKept` dots, as those across a sheet, is
// kept once it is written: a plan's paths come back to the same few thousand lengths a million times.
class PdfDotScale {
public:
    explicit PdfDotScale(int dpi, int mostKept = 0);

    double PointsPerDot() const { return pointsPerDot_; }
    // Each writes up to LongestPdfReal characters a length, beyond the end that it returns.
    char* Write(char* out, int dots) {
        return thousandthsPerDot_ == 0 ? WriteUnscaled(out, dots) : WriteKept(out, dots);
    }
    // Inline, since a plan's paths have millions of points.
    char* WritePoint(char* out, int x, int y) {
        if (thousandthsPerDot_ == 0) return WriteUnscaled(WriteUnscaled(out, x), y);
        return WriteKept(WriteKept(out, x), y);
    }
    // A line for each point of a path, "x y m" for the first and "x y l" after it, or "l" throughout. Each takes room
    // for PathLineRoom characters.
    static constexpr std::size_t PathLineRoom = 2 * LongestPdfReal + 2;
    char* WritePathLines(char* out, std::span<const DevicePoint> points, char firstOperator);

private:
    // Room for the text of the most dots that are kept, at the coarsest resolution: seven digits, a point, three
    // decimals and a blank. The whole entry is copied where its text is written, in one move.
    struct KeptText {
        std::array<char, 15> text;
        std::uint8_t length = 0;  // none until it is written
    };
    static_assert(sizeof(KeptText) <= LongestPdfReal);

    char* WriteWhole(char* out, int dots) const;
    char* WriteUnkept(char* out, int dots) const;
    char* WriteUnscaled(char* out, int dots) const;
    const KeptText& Keep(int dots);
    char* WriteKept(char* out, int dots) {
        if (dots < 0 || static_cast<std::size_t>(dots) >= kept_.size()) return WriteUnkept(out, dots);
        const KeptText& seen = kept_[static_cast<std::size_t>(dots)];
        const KeptText& kept = seen.length != 0 ? seen : Keep(dots);
        std::memcpy(out, &kept, sizeof(KeptText));
        return out + kept.length;
    }

    double pointsPerDot_;
    std::uint64_t thousandthsPerDot_ = 0;  // none where a dot is no whole number of them
    std::vector<KeptText> kept_;           // of each length from 0 dots
};

}  // namespace zk
