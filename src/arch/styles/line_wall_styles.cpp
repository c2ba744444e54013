/*
 * Moves wall styles between three forms: the text of the style file, records, and the settings of
 * a drawing. Text is cut into lines, and a reader takes one value per line for each style; the
 * writer puts out the same values in the same order, so the two must be changed together. Records
 * and text name a line type, while the drawing's settings hold its slot, and SlotOf and NameOfSlot
 * translate between them. Turning a name into a slot may load a line type into the drawing.
 */
#include "arch/styles/line_wall_styles.h"

#include <algorithm>
#include <charconv>

#include "arch/styles/messages.h"
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "engine/status/status_line.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/linetypes/old_line_type_file.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Before names, a line type was stored by its number: the first four are built in, and the others are the
// definitions of the older line-type file, in their order there.
constexpr char LineTypeMark = '>';

// That file is read when a style first needs it, and once for all the styles of one file.
class OldLineTypes {
public:
    // Empty when the file has no such definition or cannot be read.
    std::string NameOf(int slot) {
        // A file that cannot be read leaves an empty list and not an unset one, so it is not tried
        // again for the next style.
        if (!types_) {
            const Result<std::string> text = ReadFile(DefaultOldLineTypeFile());
            types_ = text ? ParseOldLineTypes(*text) : std::vector<line_desc>{};
        }
        const auto found = std::ranges::find(*types_, slot, &line_desc::slot);
        return found != types_->end() ? found->name : std::string();
    }

private:
    // Unset until the first lookup; an empty list means that the file was tried and gave nothing.
    std::optional<std::vector<line_desc>> types_;
};

// Reads the values of one style in turn, and fails from the first that is not there or no number.
class StyleReader {
public:
    // The position is the caller's own variable, so each line taken here also moves the loop in
    // ReadLineWallStyles forward.
    StyleReader(std::span<const std::string_view> lines, std::size_t& at, Drawing& drawing, OldLineTypes& oldTypes)
        : lines_(lines), at_(at), drawing_(drawing), oldTypes_(oldTypes) {}

    // On failure the value keeps what it had, which is how the record's defaults survive in a
    // style that is cut short. The line that failed is used up all the same.
    bool Int(int& value) {
        const auto line = Next();
        const auto number = line ? ParseInt(Trim(*line)) : std::nullopt;
        if (number) value = *number;
        // Once false, ok_ stays false, and Next() then gives out no more lines. Later values
        // therefore cannot be filled from lines that belong to others.
        return ok_ = ok_ && number;
    }
    // Any number but zero is true, so 1 and -1 read alike.
    bool Bool(bool& value) {
        int number = value;
        if (!Int(number)) return false;
        value = number != 0;
        return true;
    }
    bool Real(double& value) {
        const auto line = Next();
        const auto number = line ? ParseReal(Trim(*line)) : std::nullopt;
        if (number) value = *number;
        return ok_ = ok_ && number;
    }
    // An empty or unreadable line is the first line type, and so is a number that names none.
    bool LineType(std::string& name) {
        const auto line = Next();
        if (!line) return ok_ = false;
        const std::string_view text = Trim(*line);
        if (text.starts_with(LineTypeMark)) {
            name = std::string(Trim(text.substr(1)));
            return ok_;
        }
        // Text that is no number and a number outside the slots both end up as the solid line, so
        // the lookups below get a slot in range.
        int number = ParseInt(text).value_or(SolidLineType);
        if (number < SolidLineType || number > LastLineTypeSlot) number = SolidLineType;
        // A built-in number leaves the name empty on purpose, and the next step fills it from the
        // drawing's slot of that number. A later number is looked up in the older file; if it is
        // not there, the solid line's name is taken.
        name = number < FirstCustomLineType ? std::string() : oldTypes_.NameOf(number);
        if (name.empty())
            name = std::string(LineTypeOfDrawing(drawing_, number < FirstCustomLineType ? number : SolidLineType).name);
        return ok_;
    }
    bool Look(LineWallLook& look, bool spacingLast = true) {
        // The chain stops at the first value that fails, so the members after it keep their
        // defaults.
        return Int(look.colour) && Int(look.weight) && LineType(look.lineType) && (!spacingLast || Real(look.spacing));
    }
    // The side line has no spacing in the file, so it cannot be read with Look().
    bool Highlight(TLineWallStyleRec& style) {
        return Bool(style.highlight) && Bool(style.highlightOutside) && Int(style.highlightLook.colour) &&
               Int(style.highlightLook.weight) && LineType(style.highlightLook.lineType);
    }

    // At the start of the next style, or at the end.
    bool AtStyle() const { return at_ >= lines_.size() || Trim(lines_[at_]).starts_with('*'); }

private:
    std::optional<std::string_view> Next() {
        // A line with a star ends the style even when more values are expected, so a style that is
        // too short does not swallow the one after it.
        if (!ok_ || AtStyle()) return std::nullopt;
        return lines_[at_++];
    }

    std::span<const std::string_view> lines_;
    std::size_t& at_;
    Drawing& drawing_;
    OldLineTypes& oldTypes_;
    bool ok_ = true;
};

// The kind comes first because it decides which values follow the face. Each early return leaves
// the rest of the record at its defaults.
void ReadValues(StyleReader& in, TLineWallStyleRec& style) {
    int kind = static_cast<int>(style.kind);
    if (!in.Int(kind)) return;
    // Clamping makes the kind one of the three cases below: a number above that of FourLine is
    // read as FourLine.
    style.kind = static_cast<WallKind>(std::clamp(kind, int(WallKind::TwoLine), int(WallKind::FourLine)));
    // The face has its spacing before the colour, whereas Look() expects it last, so the four
    // values are read one by one here.
    if (!in.Real(style.face.spacing) || !in.Int(style.face.colour) || !in.Int(style.face.weight) ||
        !in.LineType(style.face.lineType)) {
        return;
    }
    switch (style.kind) {
    // The && is there to stop at the first failure; its result is not needed, as the reader
    // remembers the failure itself.
    case WallKind::TwoLine: in.Real(style.width) && in.Highlight(style); break;
    case WallKind::ThreeLine: in.Real(style.width) && in.Look(style.centre) && in.Highlight(style); break;
    case WallKind::FourLine:
        in.Real(style.outside) && in.Real(style.inside) && in.Real(style.cavity) && in.Look(style.cavityLine) &&
            in.Highlight(style);
        break;
    }
}

// Without a precision, to_chars gives the shortest text that reads back as the same double,
// whatever the locale: 144.0 becomes "144". That takes at most 24 characters, so the buffer
// suffices. No terminating null is written, hence the end pointer.
std::string RealText(double value) {
    char text[32];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    return {text, end};
}

// Puts each value on a line of its own, in the order in which StyleReader asks for them.
class StyleWriter {
public:
    void Int(int value) { text += cvintst(value) + '\n'; }
    void Real(double value) { text += RealText(value) + '\n'; }
    // The mark is written even before an empty name. A line of just ">" reads back as an empty
    // name, which stands for the first line type, so nothing is lost. Numbers are never written
    // for line types.
    void LineType(const std::string& name) { text += LineTypeMark + name + '\n'; }
    void Look(const LineWallLook& look) {
        Int(look.colour);
        Int(look.weight);
        LineType(look.lineType);
        Real(look.spacing);
    }
    void Highlight(const TLineWallStyleRec& style) {
        // The switches go out as 1 or 0, which Bool() turns back.
        Int(style.highlight);
        Int(style.highlightOutside);
        Int(style.highlightLook.colour);
        Int(style.highlightLook.weight);
        LineType(style.highlightLook.lineType);
    }

    std::string text;
};

std::string NameOfSlot(Drawing& drawing, int slot) { return std::string(LineTypeOfDrawing(drawing, slot).name); }

// The slot of a line type by name; the first one for an empty name or one that cannot be loaded.
int SlotOf(Drawing& drawing, const std::string& name) {
    if (name.empty()) return 1;
    const int slot = LoadLineType(drawing, name);
    return slot > 0 ? slot : 1;
}

// Not a mere copy: SlotOf may load the line type into the drawing.
WallLineVars LineVarsOf(Drawing& drawing, const LineWallLook& look) {
    return {.colour = look.colour,
            .weight = look.weight,
            .lineType = SlotOf(drawing, look.lineType),
            .spacing = look.spacing};
}

LineWallLook LookOf(Drawing& drawing, const WallLineVars& line) {
    return {.colour = line.colour,
            .weight = line.weight,
            .lineType = NameOfSlot(drawing, line.lineType),
            .spacing = line.spacing};
}

}  // namespace

// The name comes from the message table, the folder from the path settings.
FilePath LineWallStyleFile() { return GetPathDir(PathEntry::Support) / GetMsg(msg::LineWallStyleFileName); }

std::vector<TLineWallStyleRec> ReadLineWallStyles(std::string_view text, Drawing& drawing) {
    // The lines are views into the text, which therefore has to stay alive until the styles are
    // built.
    const std::vector<std::string_view> lines = SplitLines(text);
    std::vector<TLineWallStyleRec> styles;
    std::size_t at = 0;
    OldLineTypes oldTypes;
    while (at < lines.size()) {
        const std::string_view head = Trim(lines[at++]);
        // Whatever stands before the first star is skipped.
        if (!head.starts_with('*')) continue;
        TLineWallStyleRec style;
        // Names are cut to nine bytes after the star: "*Living Room" is kept as "Living Ro".
        style.name = std::string(head.substr(1, TLineWallStyleRec::LongestName));
        StyleReader in(lines, at, drawing, oldTypes);
        ReadValues(in, style);
        while (!in.AtStyle()) ++at;  // what a damaged style leaves
        // The names are compared after the cut, so "Living Room" followed by "Living Rose" counts
        // as one name. Only the style just before is looked at; equal names further apart both
        // stay.
        if (!styles.empty() && EqualNoCase(styles.back().name, style.name)) styles.pop_back();
        styles.push_back(std::move(style));
    }
    // Compares bytes, so "Z" comes before "a". InsertLineWallStyle searches by this same order.
    // Being stable, the sort leaves styles of equal name in the order of the file.
    std::ranges::stable_sort(styles, {}, &TLineWallStyleRec::name);
    return styles;
}

// The sequence of calls is the file format; a value added here needs its counterpart at the same
// place in ReadValues.
std::string WriteLineWallStyles(const std::vector<TLineWallStyleRec>& styles) {
    StyleWriter out;
    for (const TLineWallStyleRec& style : styles) {
        out.text += '*' + style.name + '\n';
        out.Int(static_cast<int>(style.kind));
        out.Real(style.face.spacing);
        out.Int(style.face.colour);
        out.Int(style.face.weight);
        out.LineType(style.face.lineType);
        // Only the sizes that the kind uses are written. The others come back as defaults: a
        // two-line style saved with a cavity of 50 is read with 32.
        switch (style.kind) {
        case WallKind::TwoLine: out.Real(style.width); break;
        case WallKind::ThreeLine:
            out.Real(style.width);
            out.Look(style.centre);
            break;
        case WallKind::FourLine:
            out.Real(style.outside);
            out.Real(style.inside);
            out.Real(style.cavity);
            out.Look(style.cavityLine);
            break;
        }
        out.Highlight(style);
    }
    return out.text;
}

// The text is made from this list alone, so the caller passes every style that is to be kept, not
// just the changed one.
Result<> SaveLineWallStyles(const std::vector<TLineWallStyleRec>& styles) {
    return WriteFile(LineWallStyleFile(), WriteLineWallStyles(styles));
}

TLineWallStyleRec LineWallStyleOfDrawing(Drawing& drawing) {
    const TDrawingVars& vars = drawing.Vars();
    const WallVars& walls = vars.walls;
    TLineWallStyleRec style{.name = std::string(TLineWallStyleRec::DrawingSettings), .kind = walls.kind};
    style.face = {.colour = vars.style.colour,
                  .weight = vars.style.weight,
                  .lineType = NameOfSlot(drawing, vars.style.lineType),
                  .spacing = vars.style.spacing};
    // The sizes of all kinds are taken, whichever kind is current, so changing the kind of the
    // record later still finds the drawing's values.
    style.width = walls.width;
    style.outside = walls.outerLeaf;
    style.inside = walls.innerLeaf;
    style.cavity = walls.cavity;
    style.centre = LookOf(drawing, walls.centreLine);
    style.cavityLine = LookOf(drawing, walls.innerLines);
    style.highlight = walls.side.on;
    style.highlightOutside = walls.side.outside;
    style.highlightLook = {
        .colour = walls.side.colour, .weight = walls.side.weight, .lineType = NameOfSlot(drawing, walls.side.lineType)};
    return style;
}

void ApplyLineWallStyle(Drawing& drawing, const TLineWallStyleRec& style) {
    TDrawingVars& vars = drawing.Vars();
    WallVars& walls = vars.walls;
    walls.mode = DrawingMode::Walls;
    walls.kind = style.kind;
    vars.style.spacing = style.face.spacing;
    vars.style.colour = style.face.colour;
    vars.style.weight = style.face.weight;
    vars.style.lineType = SlotOf(drawing, style.face.lineType);
    // The current layer takes the colour of the face too. Its record is fetched, changed and
    // handed back, so its other values stay as they were.
    TLayerRec layer = CurrentLayerRec(drawing);
    layer.colour = style.face.colour;
    lyr_put(layer);
    walls.side = {.on = style.highlight,
                  .outside = style.highlightOutside,
                  .colour = style.highlightLook.colour,
                  .weight = style.highlightLook.weight,
                  .lineType = SlotOf(drawing, style.highlightLook.lineType)};
    // Sizes that belong to other kinds are left alone: applying a two-line style keeps the
    // drawing's cavity and leaves.
    switch (style.kind) {
    case WallKind::TwoLine: walls.width = style.width; break;
    case WallKind::ThreeLine:
        walls.width = style.width;
        walls.centreLine = LineVarsOf(drawing, style.centre);
        break;
    case WallKind::FourLine:
        walls.outerLeaf = style.outside;
        walls.innerLeaf = style.inside;
        walls.cavity = style.cavity;
        walls.innerLines = LineVarsOf(drawing, style.cavityLine);
        break;
    }
    wrtstat();
    wrtltype();
}

// The list must already be sorted by name. A style of an equal name is not replaced; the new one
// goes in after it.
void InsertLineWallStyle(std::vector<TLineWallStyleRec>& styles, TLineWallStyleRec style) {
    const auto at = std::ranges::upper_bound(styles, style.name, {}, &TLineWallStyleRec::name);
    styles.insert(at, std::move(style));
}

}  // namespace zk
