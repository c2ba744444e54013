/*
 * Breaks runs of formatted text into lines and places them around an insertion point at the
 * origin, with y pointing up. LayoutTextObject feeds the runs to a Typesetter, which measures them
 * through a Face and collects pieces and bars relative to each line's start. BaseLineDepths then
 * stacks the finished lines, and Place moves their contents to the final position. Placing has to
 * wait because a line's size, which decides how far its runs are lifted, is known once its last
 * run is in.
 */
#include "text/rich/layout.h"

#include <algorithm>
#include <optional>

#include "base/text/strings.h"
#include "geometry/angles.h"
#include "geometry/space/transforms.h"

namespace zk {
namespace {

// A piece has to fit into the fixed string of a TextContent, so longer text is cut into several.
constexpr std::size_t LongestPiece = decltype(TextContent::string)::Capacity;

// A run's format with its measures, in drawing units.
class Face {
public:
    explicit Face(const TMTextFormatRec& runFormat) : format(runFormat), glyphs_(format.font, format.weight) {}

    double LineHeight() const { return glyphs_.LineFeed() * format.height; }

    double Advance(char code) const {
        constexpr double BlanksPerStep = 1.6;
        const double advance = glyphs_.Advance(code);
        // A character without an advance gets no tracking either.
        if (advance <= 0) return 0;
        // A tracking of 1 adds nothing. With tracking 1.5, a blank of 0.5 and an advance of 0.6,
        // the spacing is 0.5 * 1.6 * 0.5 = 0.4, so at height 2 and aspect 1 the character takes 2
        // units.
        const double spacing = (format.tracking - 1) * BlanksPerStep * glyphs_.Advance(' ');
        return (advance + spacing) * format.height / (format.aspect == 0 ? 1 : format.aspect);
    }

    double RunTextWidth(std::string_view text) const {
        double width = 0;
        for (const char code : text) width += Advance(code);
        return width;
    }

    // A reference, so the run's format must outlive the Face.
    const TMTextFormatRec& format;

private:
    TFontGlyphInfo glyphs_;
};

struct Halves {
    std::string before;
    std::string after;
};

// At the first separator that no backslash makes a part of the text.
Halves SplitAtSeparator(std::string_view text, std::string_view separator) {
    Halves halves;
    // An escaped separator loses its backslash and stays in the first half: splitting 1\/2/3 at /
    // gives 1/2 and 3. If no separator counts, everything is in before and after is empty.
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + separator.size())) {
        halves.before += text.substr(0, at);
        if (at == 0 || text[at - 1] != '\\') return {halves.before, std::string(text.substr(at + separator.size()))};
        halves.before.pop_back();
        halves.before += separator;
    }
    halves.before += text;
    return halves;
}

// The values are the separator characters themselves; FractionOf casts them back to split the
// text.
enum class FractionBar : char { Level = '/', Diagonal = '#', None = '^' };

struct Fraction {
    std::string lead;
    std::string numerator;
    std::string denominator;
    FractionBar bar;
};

std::optional<Fraction> FractionOf(const TMTextObject& run) {
    if (!run.format.stacked) return std::nullopt;
    const auto [lead, stack] = SplitAtSeparator(run.text, StackCode);
    // The first bar with text on both sides wins, in this order, so 1/2#3 is a level fraction of 1
    // over 2#3. If none fits, Add sets the run as ordinary text.
    for (const FractionBar bar : {FractionBar::Level, FractionBar::Diagonal, FractionBar::None}) {
        const auto [above, below] = SplitAtSeparator(stack, std::string(1, static_cast<char>(bar)));
        if (!above.empty() && !below.empty()) return Fraction{lead, above, below, bar};
    }
    return std::nullopt;
}

// How far a run is lifted in a line of this size.
double PieceBaselineShift(const TMTextFormatRec& format, double lineSize) {
    // A stacked run has half the line to move in, since its raised part needs as much again. In a
    // line of size 4, a run of height 2 is lifted by 2 at the top and by 1 in the middle; a
    // stacked one of that height stays put.
    const double room = (format.stacked ? lineSize / 2 : lineSize) - format.height;
    return format.alignment == RunAlignment::Top ? room : format.alignment == RunAlignment::Middle ? room / 2 : 0;
}

// The part of a width that lies to the left, used both for the frame around the insertion point
// and for a line within the frame.
double ShareBefore(HorizontalAlign align) {
    return align == HorizontalAlign::Centre ? 0.5 : align == HorizontalAlign::Right ? 1 : 0;
}

double ShareAbove(VerticalAlign align) {
    return align == VerticalAlign::Middle ? 0.5 : align == VerticalAlign::Bottom ? 1 : 0;
}

struct Bar {
    Segment segment;
    TMTextFormatRec format;
};

// Its pieces and bars are placed from the start of its base line.
struct Line {
    std::vector<TextPiece> pieces;
    std::vector<Bar> bars;
    double width = 0;
    double size = 0;    // of its largest characters
    double height = 0;  // the longest line feed among them
};

// The values are multipliers: text on the raised storey starts one character height up and makes
// the line two heights tall.
enum class Storey { BaseLine = 1, Raised = 2 };

// Breaks runs into lines.
class Typesetter {
public:
    explicit Typesetter(std::optional<double> textWidth) : textWidth_(textWidth) {}

    void Add(const TMTextObject& run) {
        const Face face(run.format);
        if (const auto fraction = FractionOf(run)) return StackedFraction(*fraction, face);

        std::string_view rest = run.text;
        while (rest.find(ParagraphBreak) != rest.npos) {
            AddWords(TakeField(rest, ParagraphBreak), face);
            EndLine();
            // A line feed after the break belongs to it and must not become text.
            if (rest.starts_with('\n')) rest.remove_prefix(1);
        }
        // Also called when nothing follows the last break, so the new line still gets a height.
        AddWords(rest, face);
    }

    std::vector<Line> Finish() && {
        // Ends the last line even if it is empty, so the result has at least one line.
        // LayoutTextObject relies on that.
        EndLine();
        return std::move(lines_);
    }

private:
    bool Overflows(double x) const { return textWidth_ && x > *textWidth_; }

    void EndLine() {
        lines_.push_back(std::exchange(line_, {}));
        x_ = 0;
    }

    void FlushTextPiece(std::string_view text, const Face& face, Storey storey = Storey::BaseLine) {
        const int storeys = static_cast<int>(storey);
        // Size and height are taken before the test for blank text, so a line of blanks or an
        // empty one keeps its room.
        line_.size = std::max(line_.size, storeys * face.format.height);
        line_.height = std::max(line_.height, storeys * face.LineHeight());

        const Point start{x_, (storeys - 1) * face.format.height};
        x_ += face.RunTextWidth(text);
        // Blanks alone move x_ but add no piece, and they count in the line's width just when a
        // piece follows them.
        if (TrimRight(text).empty()) return;
        line_.pieces.push_back({std::string(TrimRight(text)), face.format, start});
        line_.width = std::max(line_.width, x_);
    }

    // Sets one piece, or ends the line, and returns what is left.
    std::string_view AddPiece(std::string_view text, const Face& face) {
        const std::string_view piece = text.substr(0, LongestPiece);
        std::optional<std::size_t> blank;
        double x = x_;
        for (std::size_t i = 0; i < piece.size(); ++i) {
            if (piece[i] == ' ') blank = i;
            x += face.Advance(piece[i]);
            // A word too long for an empty line runs on past the width, because a new line would
            // not help. This also keeps AddWords from retrying the same text forever.
            if (!Overflows(x) || (!blank && line_.pieces.empty())) continue;

            if (blank) FlushTextPiece(piece.substr(0, *blank), face);
            EndLine();
            // Continues after the blank, which is dropped at the break. At 1 unit a character and
            // a width of 4, "ab cd" overflows at d, sets "ab" and returns "cd". Without a blank
            // the whole text is tried again on the new line.
            return text.substr(blank ? *blank + 1 : 0);
        }
        FlushTextPiece(piece, face);
        return text.substr(piece.size());
    }

    // Even without any words, the line is as tall as their face.
    void AddWords(std::string_view text, const Face& face) {
        // Runs once even for empty text, so that FlushTextPiece records the face's size.
        do text = AddPiece(text, face);
        while (!text.empty());
    }

    void StackedFraction(const Fraction& fraction, const Face& face) {
        constexpr double DiagonalAngle = radians(55);
        constexpr double LevelBarHeight = 0.9;  // of the characters
        const double above = face.RunTextWidth(fraction.numerator);
        const double below = face.RunTextWidth(fraction.denominator);
        const double width = fraction.bar == FractionBar::Diagonal ? above + below : std::max(above, below);
        // A fraction and its lead are not broken: they move to a new line together, unless the
        // line is still empty and moving would gain nothing.
        if (Overflows(x_ + face.RunTextWidth(fraction.lead) + width) && !line_.pieces.empty()) EndLine();

        FlushTextPiece(fraction.lead, face);
        const double start = x_;
        const double size = face.format.height;
        FlushTextPiece(fraction.numerator, face, Storey::Raised);
        if (fraction.bar == FractionBar::Diagonal) {
            const Point middle{x_, size};
            // The bar is centred where the numerator ends, one character height up, and reaches
            // half a height up and down. At size 2 it runs from y 1 to 3 and about 0.7 to either
            // side.
            const Point reach = Point{1 / std::tan(DiagonalAngle), 1} * (size / 2);
            line_.bars.push_back({{middle - reach, middle + reach}, face.format});
        } else {
            // Back to the start, so the denominator goes under the numerator. After a diagonal bar
            // it follows the numerator instead.
            x_ = start;
        }
        if (fraction.bar == FractionBar::Level) {
            const double y = LevelBarHeight * size;
            line_.bars.push_back({{{start, y}, {start + width, y}}, face.format});
        }
        FlushTextPiece(fraction.denominator, face);
        // The denominator may be narrower than the numerator, so the next run starts after the
        // wider of the two.
        x_ = start + width;
    }

    std::optional<double> textWidth_;
    std::vector<Line> lines_;
    Line line_;
    double x_ = 0;
};

// Down from the top of the frame.
std::vector<double> BaseLineDepths(std::span<const Line> lines, const BlockFormat& block) {
    std::vector<double> depths;
    double top = block.margin;
    for (const Line& line : lines) {
        // Lines are stacked by their tops, with the base line one size below. With margin 1,
        // factor 1 and two lines of size 2 and height 3, the depths are 3 and 6.
        depths.push_back(top + line.size);
        top += block.lineFactor * line.height;
    }
    return depths;
}

void Place(Line line, Point start, TextLayout& layout) {
    const auto originOf = [&](const TMTextFormatRec& format) {
        // Uses the size of the finished line. Bars are shifted by the same rule as their
        // fraction's pieces, which keeps them together.
        return start + Point{0, PieceBaselineShift(format, line.size)};
    };
    for (TextPiece& piece : line.pieces) {
        piece.start = piece.start + originOf(piece.format);
        layout.pieces.push_back(std::move(piece));
    }
    for (const auto& [bar, format] : line.bars) {
        layout.bars.push_back({bar.from + originOf(format), bar.to + originOf(format)});
    }
}

}  // namespace

TextLayout LayoutTextObject(std::span<const TMTextObject> runs, const BlockFormat& block) {
    // A width of zero or less means no wrapping. Otherwise both margins come off: a width of 10
    // with margin 1 leaves 8 for the text.
    const auto wrapWidth = block.width > 0 ? std::optional(block.width - 2 * block.margin) : std::nullopt;
    Typesetter typesetter(wrapWidth);
    for (const TMTextObject& run : runs) typesetter.Add(run);
    std::vector<Line> lines = std::move(typesetter).Finish();
    const std::vector<double> depths = BaseLineDepths(lines, block);

    // Without a wrap width the widest line sets the text width. The search runs in either case and
    // needs at least one line.
    const double textWidth = wrapWidth.value_or(std::ranges::max_element(lines, {}, &Line::width)->width);
    const double width = textWidth + 2 * block.margin;
    // Ends one margin below the last base line, so the last line's own line feed adds nothing.
    const double height = depths.back() + block.margin;
    // For a frame of 10 by 4 that is centred both ways, the top left corner is at (-5, 2).
    const Point topLeft{-width * ShareBefore(block.horizontal), height * ShareAbove(block.vertical)};

    TextLayout layout;
    layout.frame = TextCorners{{0, -height}, {width, -height}, {}, {width, 0}}.Transformed(settran(topLeft));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Shares out the room that the line leaves free: a line of 6 in a text width of 8 is moved
        // by 1 when centred and by 2 when right-aligned, besides the margin.
        const double indent = block.margin + (textWidth - lines[i].width) * ShareBefore(block.horizontal);
        Place(std::move(lines[i]), topLeft + Point{indent, -depths[i]}, layout);
    }
    return layout;
}

}  // namespace zk
