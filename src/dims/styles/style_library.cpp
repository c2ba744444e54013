/*
 * Turns the library's text into blocks of lines and back, and carries dimension settings into and
 * out of a block. Reading runs from ReadStyleLibrary through ParseDimStyleLibrary to TakeStyle;
 * saving runs from StyleOfSettings through WithStyle to WriteStyleLibrary, which rewrites the
 * whole text. Both directions walk the one table in BlockValues, so the position of a line alone
 * says which setting it holds. The functions that edit a library take their blocks by value and
 * return a new list, so the caller's list stays as it was until it stores the result.
 */
#include "dims/styles/style_library.h"

#include <algorithm>
#include <variant>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "dims/styles/messages.h"

namespace zk {
namespace {

constexpr char NameMark = '*';
constexpr int RealDecimals = 12;
constexpr std::string_view LineEnd = "\r\n";

// An accessor yields a reference to one setting, so the same table entry serves to write the
// setting and to read it back. The type of the reference selects the overload in ValueWriter and
// ValueReader.
template <class T>
using Access = T& (*)(TDrawingVars&);

// The block carries these lines for other readers of the library; they hold none of our settings.
struct Reserved {};

using Value = std::variant<Access<bool>, Access<double>, Access<int>, Access<Terminator>, Access<DimensionDirection>,
                           Access<ArrowStyle>, Reserved>;

// The lines after the name, the description and the font, in their order.
const std::vector<Value>& BlockValues() {
    using V = TDrawingVars;
    // The order is the file format: moving, adding or dropping an entry shifts the meaning of the
    // lines after it in libraries already stored. There are 37 entries, which with the three lines
    // before them fill the 40 of StyleBlockLines; ParseDimStyleLibrary would cut off a longer
    // block.
    static const std::vector<Value> values = {
        +[](V& v) -> bool& { return v.dims.recordFlag; },
        +[](V& v) -> bool& { return v.dims.text.horizontalInside; },
        +[](V& v) -> bool& { return v.dims.text.horizontalOutside; },
        +[](V& v) -> bool& { return v.dims.lines.suppressFirst; },
        +[](V& v) -> bool& { return v.dims.lines.suppressSecond; },
        +[](V& v) -> bool& { return v.dims.text.aboveLine; },
        +[](V& v) -> bool& { return v.dims.lines.din; },
        +[](V& v) -> bool& { return v.dims.tolerance.show; },
        +[](V& v) -> bool& { return v.dims.automatic.ignoreMarkers; },
        +[](V& v) -> bool& { return v.dims.lines.fixedDistance; },
        +[](V& v) -> bool& { return v.dims.tolerance.showLimits; },

        +[](V& v) -> double& { return v.dims.lines.firstOffset; },
        +[](V& v) -> double& { return v.dims.lines.secondOffset; },
        +[](V& v) -> double& { return v.dims.lines.extension; },
        +[](V& v) -> double& { return v.dims.lines.increment; },
        +[](V& v) -> double& { return v.dims.angle; },
        +[](V& v) -> double& { return v.dims.lines.overshoot; },
        +[](V& v) -> double& { return v.dims.text.size; },
        +[](V& v) -> double& { return v.dims.terminators.size; },
        +[](V& v) -> double& { return v.dims.terminators.arrowRatio; },
        +[](V& v) -> double& { return v.dims.text.aspect; },
        +[](V& v) -> double& { return v.dims.text.slant; },
        +[](V& v) -> double& { return v.dims.text.gap; },
        +[](V& v) -> double& { return v.dims.tolerance.plus; },
        +[](V& v) -> double& { return v.dims.tolerance.minus; },
        Reserved{},
        +[](V& v) -> double& { return v.dims.automatic.minDistance; },
        +[](V& v) -> double& { return v.dims.automatic.missDistance; },
        Reserved{},

        +[](V& v) -> int& { return v.dims.text.weight; },
        +[](V& v) -> Terminator& { return v.dims.terminators.kind; },
        Reserved{},
        +[](V& v) -> int& { return v.dims.text.colour; },
        +[](V& v) -> int& { return v.dims.terminators.colour; },
        +[](V& v) -> int& { return v.dims.terminators.tickWeight; },
        +[](V& v) -> DimensionDirection& { return v.dims.direction; },
        +[](V& v) -> ArrowStyle& { return v.arrows.style; },
    };
    return values;
}

constexpr std::size_t FirstValueLine = 3;  // after the name, the description and the font

// The highest number that ValueReader accepts for each choice. A choice added behind one of these
// is written by number but ignored on reading until it is named here.
template <class E>
constexpr E LastOf() {
    if constexpr (std::is_same_v<E, Terminator>) return Terminator::Dot;
    if constexpr (std::is_same_v<E, DimensionDirection>) return DimensionDirection::Rotated;
    if constexpr (std::is_same_v<E, ArrowStyle>) return ArrowStyle::Symbol;
}

struct ValueWriter {
    TDrawingVars& vars;

    std::string operator()(Access<bool> member) const { return std::string(BoolToIniStr(member(vars))); }
    // Twelve decimals are the precision that a size keeps in the library.
    std::string operator()(Access<double> member) const { return FixedText(member(vars), RealDecimals); }
    std::string operator()(Access<int> member) const { return cvintst(member(vars)); }
    template <class E>
    requires std::is_enum_v<E> std::string operator()(Access<E> member) const {
        return cvintst(static_cast<int>(member(vars)));
    }
    // A placeholder line keeps the settings behind it at their places.
    std::string operator()(Reserved) const { return "0"; }
};

struct ValueReader {
    TDrawingVars& vars;
    std::string_view line;

    // The present value goes in as the default, which is how a line that cannot be read leaves its
    // setting alone.
    void operator()(Access<bool> member) const { member(vars) = IniStrToBool(Trim(line), member(vars)); }
    void operator()(Access<double> member) const { member(vars) = PasStrToRealDef(line, member(vars)); }
    void operator()(Access<int> member) const { member(vars) = PasStrToIntDef(line, member(vars)); }
    template <class E>
    requires std::is_enum_v<E>
    void operator()(Access<E> member) const {
        // The default of -1 lies outside the accepted range, so a line that is no number fails the
        // test below just as an unknown number does.
        const int number = PasStrToIntDef(line, -1);
        // A number that names no choice is not taken.
        if (number >= 0 && number <= static_cast<int>(LastOf<E>())) member(vars) = static_cast<E>(number);
    }
    void operator()(Reserved) const {}
};

bool IsNameLine(std::string_view line) { return !line.empty() && line.front() == NameMark; }

}  // namespace

// Expects a first line that is not empty, which parsing and StyleOfSettings both provide by
// putting "*" there. For "*Iso,metric" the mark is skipped and the rest cut at the comma, giving
// "ISO"; without a comma the whole rest counts.
std::string StyleBlock::Key() const {
    if (lines.empty()) return {};
    const std::string_view name = std::string_view(lines.front()).substr(1);
    return UpperCase(name.substr(0, name.find(',')));
}

FilePath DimStyleLibraryFile() { return GetPathDir(PathEntry::Support) / GetMsg(msg::DimStyleLibraryName); }

std::vector<StyleBlock> ParseDimStyleLibrary(std::string_view text) {
    std::vector<StyleBlock> blocks;
    for (const std::string_view line : SplitLines(text)) {
        if (IsNameLine(line)) {
            // The name line opens the block and then falls through to be stored as its first line.
            // It does so even when the block before it is shorter than 40 lines.
            blocks.emplace_back();
        } else if (blocks.empty() || blocks.back().lines.size() >= StyleBlockLines) {
            continue;
        }
        // The views point into the text, so each line is copied and the blocks may outlive it.
        blocks.back().lines.emplace_back(line);
    }
    return blocks;
}

std::string StyleLibraryText(const std::vector<StyleBlock>& blocks) {
    std::string text;
    for (const StyleBlock& block : blocks) {
        // The last line gets its line end too. No blocks give an empty text.
        for (const std::string& line : block.lines) text += line + std::string(LineEnd);
    }
    return text;
}

std::vector<std::string> StyleNames(const std::vector<StyleBlock>& blocks) {
    std::vector<std::string> names;
    for (const StyleBlock& block : blocks) {
        if (names.size() == MostLibraryStyles) break;
        names.emplace_back(TrimRight(std::string_view(block.lines.front()).substr(1, StyleNameLength)));
    }
    return names;
}

// The pointer leads into the given vector and holds only until that vector changes. With two
// blocks of the same key the first is found.
const StyleBlock* FindStyle(const std::vector<StyleBlock>& blocks, std::string_view name) {
    const std::string wanted = UpperCase(name);
    const auto found =
        std::ranges::find_if(blocks, [&wanted](const StyleBlock& block) { return block.Key() == wanted; });
    return found == blocks.end() ? nullptr : &*found;
}

StyleBlock StyleOfSettings(const TDrawingVars& vars, std::string_view name, std::string_view description) {
    TDrawingVars readable = vars;  // the accessors are shared with reading
    StyleBlock style;
    style.lines.push_back(NameMark + UpperCase(name.substr(0, StyleNameLength)));
    style.lines.emplace_back(description.substr(0, StyleDescriptionLength));
    style.lines.push_back(vars.dims.text.font);
    // Adds one line for each table entry, so a block made here has 3 + 37 = 40 lines.
    for (const Value& value : BlockValues()) style.lines.push_back(std::visit(ValueWriter{readable}, value));
    return style;
}

void TakeStyle(TDrawingVars& vars, const StyleBlock& style) {
    const std::vector<std::string>& lines = style.lines;
    if (lines.size() > 1) vars.dims.styleDescription = lines[1].substr(0, StyleDescriptionLength);
    // A blank font line keeps the present font, whereas an empty description above is taken as it
    // is.
    if (lines.size() > 2 && !Trim(lines[2]).empty()) vars.dims.text.font = lines[2];
    const std::vector<Value>& values = BlockValues();
    // Stops at the end of the shorter list, so a block cut short sets only the values it has. The
    // fourth line, lines[3], belongs to the first entry, recordFlag.
    for (std::size_t n = 0; n < values.size() && FirstValueLine + n < lines.size(); ++n) {
        std::visit(ValueReader{vars, lines[FirstValueLine + n]}, values[n]);
    }
}

std::optional<std::vector<StyleBlock>> WithStyle(std::vector<StyleBlock> blocks, StyleBlock style) {
    // The count is taken before the old style of the same name goes: 16 blocks still let a style
    // in, while 17 refuse even a replacement.
    if (blocks.size() > MostLibraryStyles) return std::nullopt;
    // The key is worked out before the style is moved from. Older blocks of that key go first, so
    // the new one takes their place.
    std::erase_if(blocks, [key = style.Key()](const StyleBlock& block) { return block.Key() == key; });
    blocks.push_back(std::move(style));
    // Sorts by the whole name line. Being stable, it leaves blocks with equal name lines in their
    // former order, which decides the one kept below.
    std::ranges::stable_sort(blocks, {}, [](const StyleBlock& block) { return block.lines.front(); });
    std::vector<StyleBlock> kept;
    for (StyleBlock& block : blocks) {
        // Drops later blocks whose key is already there, so the result holds each key once.
        if (!FindStyle(kept, block.Key())) kept.push_back(std::move(block));
    }
    return kept;
}

std::vector<StyleBlock> WithoutStyle(std::vector<StyleBlock> blocks, std::string_view name) {
    std::erase_if(blocks, [wanted = UpperCase(name)](const StyleBlock& block) { return block.Key() == wanted; });
    return blocks;
}

Result<std::optional<std::vector<StyleBlock>>> ReadStyleLibrary(const FilePath& file) {
    // A missing library is a success without a value, which lets the caller offer to create one; a
    // failed read is an error.
    if (!FileExists(file)) return std::optional<std::vector<StyleBlock>>();
    const Result<std::string> text = ReadFile(file);
    if (!text) return text.error();
    return std::optional(ParseDimStyleLibrary(*text));
}

Result<> WriteStyleLibrary(const FilePath& file, const std::vector<StyleBlock>& blocks) {
    return WriteFile(file, StyleLibraryText(blocks));
}

}  // namespace zk
