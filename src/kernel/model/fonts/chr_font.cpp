/*
 * Reads a CHR font into a table of 256 glyphs and rewrites their shape bytes as one SHX file.
 * ConvertChrFonts takes each font of the folder through LoadChrFont and ParseChrFont, and
 * ConvertChrFont then hands the glyphs to a single Converter. The whole font shares that
 * converter, because it gathers the extra shapes that arcs need and notes whether the file must be
 * a unifont. Both are final only after the last glyph, so the file is laid out once all the glyphs
 * are converted.
 */
#include "kernel/model/fonts/chr_font.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "kernel/model/fonts/messages.h"

namespace zk {
namespace {

constexpr unsigned char Space = 32;
constexpr std::size_t RecordHead = 5;  // code, length and advance
constexpr std::size_t LongestGlyph = 255;
constexpr std::size_t LongestShape = 2000;
constexpr int FirstExtraShape = 256;
constexpr int ConversionDone = 100;  // of the setting that remembers the first conversion
constexpr std::string_view SettingsSection = "General";
constexpr std::string_view ConversionKey = "SHX Conversion";
constexpr std::string_view FixWidthsKey = "FixFont";
constexpr std::string_view ShapesHeader = "AutoCAD-86 shapes 1.0\r\n\x1A";
constexpr std::string_view UnifontHeader = "AutoCAD-86 unifont 1.0\r\n\x1A";
constexpr std::string_view InformationName{"width = 0\0", 10};
// The length of what InformationShape builds: 10 bytes of name with its closing zero, 1 of height
// and 4 zeros. The file states this number before the shape, so the two must change together.
constexpr int InformationLength = 15;
constexpr std::string_view FileEnd = "EOF";
constexpr double LongestArcStep = 15;  // in font units, so that a step still fits a byte once scaled
// An arc's angle step in radians is its radius to this power, so larger arcs get finer steps:
// about 25 degrees at radius 10 and 11 at radius 100.
constexpr double ArcStepPower = -0.3558;
constexpr double ArcEndTolerance = 1e-6;

// The shape codes that matter here.
enum Code : unsigned char {
    End = 0,
    PenDown = 1,
    PenUp = 2,
    DivideScale = 3,
    MultiplyScale = 4,
    SubShape = 7,
    Displacement = 8,
    Displacements = 9,
    OctantArc = 10,
    FractionalArc = 11,
    FirstDropped = 12,
    LastDropped = 15,
};

int Signed16(std::string_view bytes, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1])
                                                                                << 8);
}

void PutWord(std::string& out, int value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

char SignedByte(double value) { return static_cast<char>(static_cast<std::int8_t>(std::trunc(value))); }

// The divisor that brings the longest step of a movement to a byte.
int ScaleFor(double longestStep) {
    // A step of 15 gives 127 / 16 = 7, and 15 * 7 = 105 fits a signed byte. From 126.5 on the
    // result would be 0, which LongestArcStep keeps from happening.
    if (longestStep < 1) return 127;
    return 127 / (static_cast<int>(longestStep + 0.5) + 1);
}

struct Vec {
    double x = 0, y = 0;
};

class Converter {
public:
    // Translates one glyph's codes in order, and follows the pen only because Arc has to know its
    // state. The leading zero is an empty shape name and the last one ends the shape, so the
    // result has at least two bytes.
    std::string Glyph(std::string_view in) {
        std::string out(1, '\0');
        bool penDown = true;
        std::size_t at = 0;
        // An operand past the glyph's last byte ends the glyph.
        const auto has = [&](std::size_t count) { return at + count <= in.size(); };
        while (at < in.size()) {
            const auto code = static_cast<unsigned char>(in[at++]);
            if (code == End) break;
            if (code == PenDown || code == PenUp) {
                penDown = code == PenDown;
                out += static_cast<char>(code);
            } else if (code == DivideScale || code == MultiplyScale) {
                if (!has(1)) break;
                out += static_cast<char>(code);
                out += in[at++];
            } else if (code == SubShape) {
                if (!has(1)) break;
                out += static_cast<char>(SubShape);
                // A unifont names a shape by two bytes, high byte first, where the CHR glyph has
                // one. The flag then forces that kind of file on the whole font.
                out += '\0';
                out += in[at++];
                unifont = true;
            } else if (code == Displacement || code == OctantArc) {
                if (!has(2)) break;
                out += static_cast<char>(code);
                out += in.substr(at, 2);
                at += 2;
            } else if (code == Displacements) {
                out += static_cast<char>(code);
                bool closed = false;
                while (!closed && has(2)) {
                    out += in.substr(at, 2);
                    closed = in[at] == 0 && in[at + 1] == 0;
                    at += 2;
                }
                if (!closed) break;
            } else if (code == FractionalArc) {
                if (!has(5)) break;
                Arc(out, in.substr(at, 5), penDown);
                at += 5;
            } else if (code >= FirstDropped && code <= LastDropped) {
                continue;
            } else {
                out += static_cast<char>(code);
            }
        }
        out += '\0';
        return out;
    }

    std::vector<std::string> extras;  // the shapes from FirstExtraShape on
    bool unifont = false;

private:
    // The arc as short displacements: one for an arc so flat that two points make it, else a shape of its own.
    void Arc(std::string& out, std::string_view operands, bool penDown) {
        // The operands are the start offset, the end offset, the radius as high and low byte, and
        // a byte that holds the direction (bit 7), the start octant (bits 4 to 6) and the number
        // of octants (bits 0 to 2).
        const auto byte = [&](int i) { return static_cast<std::uint8_t>(operands[static_cast<std::size_t>(i)]); };
        const double radius = byte(2) * 256 + byte(3);
        if (radius == 0) return;
        const bool clockwise = (byte(4) & 0x80) != 0;
        const int startOctant = (byte(4) >> 4) & 7;
        const int count = byte(4) & 7;
        const double startOffset = byte(0) / 256.0;
        const double endOffset = byte(1) / 256.0;
        // An end offset other than 0 lies within the last octant counted, so one whole octant is
        // taken back. Offsets of 128 and 64 with a last byte of 0x12 start at (1 + 0.5) * 45 =
        // 67.5 degrees and end at (3 + 0.25 - 1) * 45 = 101.25. With 0x92 the arc runs clockwise
        // from 22.5 to 348.75, again a sweep of 33.75.
        const double endCorrection = byte(1) != 0 ? 1 : 0;
        double start, end;
        if (clockwise) {
            start = (startOctant - startOffset) * 45;
            end = ((startOctant - count + 8) % 8 - endOffset + endCorrection) * 45;
        } else {
            start = (startOctant + startOffset) * 45;
            end = ((startOctant + count) % 8 + endOffset - endCorrection) * 45;
        }
        const std::vector<Vec> points = ArcPoints(radius, start, end, clockwise);
        double longest = 0;
        for (std::size_t i = 1; i < points.size(); ++i) {
            longest =
                std::max({longest, std::abs(points[i].x - points[i - 1].x), std::abs(points[i].y - points[i - 1].y)});
        }
        const int scale = ScaleFor(longest);
        Vec reached;
        // ArcPoints gives two points or more, the first at the origin. Dividing by the scale and
        // then multiplying by it leaves the scale unchanged for the codes that follow.
        if (points.size() == 2) {
            out += {static_cast<char>(DivideScale), static_cast<char>(scale), static_cast<char>(Displacement)};
            const char dx = SignedByte(points[1].x * scale), dy = SignedByte(points[1].y * scale);
            out += {dx, dy, static_cast<char>(MultiplyScale), static_cast<char>(scale)};
            reached = {static_cast<double>(dx) / scale, static_cast<double>(dy) / scale};
        } else {
            unifont = true;
            // The number comes from the count before this shape is added, and ConvertChrFont
            // numbers the extras the same way. The third one is 258, written as the bytes 1 and 2.
            const int number = FirstExtraShape + static_cast<int>(extras.size());
            out += {static_cast<char>(SubShape), static_cast<char>(number >> 8), static_cast<char>(number & 0xFF)};
            std::string shape(1, '\0');
            if (!penDown) shape += static_cast<char>(PenUp);
            shape += {static_cast<char>(DivideScale), static_cast<char>(scale), static_cast<char>(Displacements)};
            for (std::size_t i = 1; i < points.size(); ++i) {
                // A step is measured from where the bytes so far have led and not from the
                // previous point, so that what truncation cuts off does not add up along the arc.
                const char dx = SignedByte((points[i].x - reached.x) * scale);
                const char dy = SignedByte((points[i].y - reached.y) * scale);
                // The pair 0, 0 would end the list early. Nothing is lost, since reached stays
                // where it is and the next step includes this one.
                if (dx == 0 && dy == 0) continue;
                shape += {dx, dy};
                reached.x += static_cast<double>(dx) / scale;
                reached.y += static_cast<double>(dy) / scale;
            }
            shape += {'\0', '\0', static_cast<char>(MultiplyScale), static_cast<char>(scale)};
            if (!penDown) shape += static_cast<char>(PenDown);
            shape += '\0';
            extras.push_back(std::move(shape));
        }
        // What the bytes lost to rounding is made up by a move with the pen up.
        const Vec missing{points.back().x - reached.x, points.back().y - reached.y};
        if (std::abs(missing.x) <= ArcEndTolerance && std::abs(missing.y) <= ArcEndTolerance) return;
        // LongestArcStep keeps the scale at 7 or more, so the gap is under 1/7 and the correction
        // comes to 127. A gap of 0.1 becomes 12 / 127, and less than 1/127 stays open on each
        // axis.
        const int correction = ScaleFor(std::max(std::abs(missing.x), std::abs(missing.y)));
        if (penDown) out += static_cast<char>(PenUp);
        out +=
            {static_cast<char>(DivideScale),     static_cast<char>(correction),      static_cast<char>(Displacement),
             SignedByte(missing.x * correction), SignedByte(missing.y * correction), static_cast<char>(MultiplyScale),
             static_cast<char>(correction)};
        if (penDown) out += static_cast<char>(PenDown);
    }

    // From the arc's start, taken as the origin, to its end; no step longer than LongestArcStep in x or y.
    static std::vector<Vec> ArcPoints(double radius, double start, double end, bool clockwise) {
        const double toRadians = std::numbers::pi / 180;
        const Vec centre{-radius * std::cos(start * toRadians), -radius * std::sin(start * toRadians)};
        // The angles are collected upwards for both directions and turned round later for a
        // clockwise arc. An end that is not above the start gains a full turn: 300 to 60 becomes
        // 300 to 420, and equal angles make a whole circle.
        double from = clockwise ? end : start;
        double to = clockwise ? start : end;
        while (to <= from) to += 360;
        const double step = std::pow(radius, ArcStepPower) / toRadians;
        std::vector<double> angles;
        for (double angle = from; angle < to; angle += step) angles.push_back(angle);
        angles.push_back(to);
        if (clockwise) std::ranges::reverse(angles);

        std::vector<Vec> points{{0, 0}};
        for (std::size_t i = 1; i < angles.size(); ++i) {
            const Vec next{centre.x + radius * std::cos(angles[i] * toRadians),
                           centre.y + radius * std::sin(angles[i] * toRadians)};
            const Vec last = points.back();
            // The pieces double until they fit: a chord 40 wide is cut into 4 pieces of 10. They
            // lie on the chord, not on the arc.
            int pieces = 1;
            while (std::max(std::abs(next.x - last.x), std::abs(next.y - last.y)) / pieces > LongestArcStep)
                pieces *= 2;
            for (int piece = 1; piece <= pieces; ++piece) {
                const double t = static_cast<double>(piece) / pieces;
                points.push_back({last.x + (next.x - last.x) * t, last.y + (next.y - last.y) * t});
            }
        }
        return points;
    }
};

bool Usable(const std::string& shape) { return !shape.empty() && shape.size() <= LongestShape; }

std::string InformationShape(const TChrFont& font) {
    std::string shape(InformationName);
    // ParseChrFont adds up two bytes for this height, so it can reach 510 and is held to what one
    // byte takes.
    shape += static_cast<char>(std::clamp(font.cellHeight, 0, 255));
    shape.append(4, '\0');
    return shape;
}

}  // namespace

std::optional<TChrFont> ParseChrFont(std::string_view bytes, std::string name, ChrReadOptions options) {
    const std::string signature = GetMsg(msg::ChrFontSignature);
    if (!bytes.starts_with(signature)) return std::nullopt;
    TChrFont font{.name = std::move(name)};
    std::size_t at = signature.size() + 1;
    while (at + RecordHead <= bytes.size()) {
        const auto code = static_cast<unsigned char>(bytes[at]);
        const int length = Signed16(bytes, at + 1);
        const int hundredths = Signed16(bytes, at + 3);
        at += RecordHead;
        if (length < 0 || at + static_cast<std::size_t>(length) > bytes.size()) break;
        // A code that comes twice keeps its last record. With the default rounding mode a half
        // goes to the even number, so an advance of 2150 becomes 22 and one of 2050 becomes 20.
        font.glyphs[code] = {static_cast<int>(std::nearbyint(hundredths / 100.0)),
                             std::string(bytes.substr(at, static_cast<std::size_t>(length)))};
        at += static_cast<std::size_t>(length);
    }
    const ChrGlyph& space = font.glyphs[Space];
    if (space.bytes.empty()) return std::nullopt;
    // The cell height is the sum of the first two bytes of glyph 0, or of the space when glyph 0
    // has none: 21 and 7 give 28. A missing byte counts as 0.
    const std::string& measure = font.glyphs[0].bytes.empty() ? space.bytes : font.glyphs[0].bytes;
    const auto measureByte = [&](std::size_t i) {
        return i < measure.size() ? static_cast<std::uint8_t>(measure[i]) : 0;
    };
    font.cellHeight = measureByte(0) + measureByte(1);
    font.spaceWidth = space.advance;
    if (options.fixWidths) {
        int total = 0, counted = 0;
        for (unsigned char code = Space; code <= 126; ++code) {
            // Only advances above 0 enter the average and only those of exactly 0 are replaced, so
            // a negative one stays as read. If 10 and 15 are the only ones, the others get 25 / 2
            // = 12.
            if (font.glyphs[code].advance <= 0) continue;
            total += font.glyphs[code].advance;
            ++counted;
        }
        for (unsigned char code = Space; code <= 126 && counted > 0; ++code) {
            if (font.glyphs[code].advance == 0) font.glyphs[code].advance = total / counted;
        }
    }
    return font;
}

std::optional<TChrFont> LoadChrFont(const FilePath& file, ChrReadOptions options) {
    const Result<std::string> bytes = ReadFile(file);
    if (!bytes) return std::nullopt;
    return ParseChrFont(*bytes, file.stem().string(), options);
}

ChrGlyph GetChrGlyph(const TChrFont& font, unsigned char code) {
    ChrGlyph glyph = font.glyphs[code].bytes.empty() ? font.glyphs[Space] : font.glyphs[code];
    if (glyph.bytes.size() > LongestGlyph) glyph.bytes.resize(LongestGlyph);
    return glyph;
}

std::string ConvertChrFont(const TChrFont& font) {
    Converter converter;
    std::array<std::string, 256> shapes;
    for (int code = 1; code < 256; ++code) {
        const std::string& bytes = font.glyphs[static_cast<std::size_t>(code)].bytes;
        if (!bytes.empty()) shapes[static_cast<std::size_t>(code)] = converter.Glyph(bytes);
    }
    const std::string information = InformationShape(font);
    std::string file;
    // A glyph that was converted before the flag was set refers to no other shape, so its bytes
    // are right for either kind of file.
    if (!converter.unifont) {
        int usable = 0, last = 0;
        // The index gives lengths but no offsets, so a shape is found by adding up the lengths
        // before it. Index and body must therefore grow in the same order, behind the information
        // shape.
        std::string index, body;
        PutWord(index, 0);
        PutWord(index, InformationLength);
        for (int code = 1; code < 256; ++code) {
            const std::string& shape = shapes[static_cast<std::size_t>(code)];
            if (!Usable(shape)) continue;
            ++usable;
            last = code;
            PutWord(index, code);
            PutWord(index, static_cast<int>(shape.size()));
            body += shape;
        }
        file = ShapesHeader;
        PutWord(file, 0);
        PutWord(file, last);
        PutWord(file, usable + 1);
        file += index + information + body;
    } else {
        // The information shape is the first record. The count stands ahead of the records in the
        // file, so the body is built before the header is written.
        int records = 1;
        std::string body;
        const auto record = [&](int number, const std::string& shape) {
            if (!Usable(shape)) return;
            ++records;
            PutWord(body, number);
            PutWord(body, static_cast<int>(shape.size()));
            body += shape;
        };
        for (int code = 1; code < 256; ++code) record(code, shapes[static_cast<std::size_t>(code)]);
        for (std::size_t extra = 0; extra < converter.extras.size(); ++extra)
            record(FirstExtraShape + static_cast<int>(extra), converter.extras[extra]);
        file = UnifontHeader;
        PutWord(file, records);
        PutWord(file, 0);
        PutWord(file, InformationLength);
        file += information + body;
    }
    return file + std::string(FileEnd);
}

void ConvertChrFonts() {
    // A missing setting reads as 0 and so means a first run, which also writes over SHX files that
    // are already there.
    const bool everything = Read_Ini_Integer(SettingsSection, ConversionKey, 0) < ConversionDone;
    const ChrReadOptions options{.fixWidths = Read_Ini_Bool(SettingsSection, FixWidthsKey, false)};
    const FilePath folder = GetPathDir(PathEntry::Fonts, CreateFolder::Yes);
    for (const FileInfo& file : ListFolder(folder, "*" + GetMsg(msg::ChrFontExtension))) {
        const FilePath shx = folder / FilePath(file.name.stem()).replace_extension(GetMsg(msg::VectorFontExtension));
        if (!everything && FileExists(shx)) continue;
        const std::optional<TChrFont> font = LoadChrFont(file.name, options);
        if (!font) continue;
        // The writer replaces the file only once the new one is whole, and otherwise leaves none behind.
        std::ignore = WriteFile(shx, ConvertChrFont(*font));
    }
    // Set last, so that a run broken off earlier starts again with all the fonts. A font that
    // failed does not hold it back, and is tried again at the next run if it has no SHX file.
    if (everything) Write_Ini_Integer(SettingsSection, ConversionKey, ConversionDone);
}

}  // namespace zk
