/*
 * Saves the dimension settings of a drawing to an ini file and reads them back, with two dialogs
 * that ask for the file name. One table, StyleFields(), ties each section and key to a setting,
 * and both directions walk it: a StyleWriter or StyleReader visits each row and the kind of its
 * member decides the conversion. Lengths pass through the drawing's scale while sizes are given on
 * paper, so the switch for that must be settled before a length is read. Reading changes the
 * drawing in place and leaves alone what the file does not give.
 */
#include "dims/styles/style_file.h"

#include <cmath>
#include <variant>

#include "base/files/file_system.h"
#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/units/distance_text.h"
#include "dims/styles/messages.h"
#include "engine/prompts/ask_file.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr std::string_view General = "General";
constexpr std::string_view VersionKey = "Version";
// Written into each file but not looked at by ReadDimStyleFile, which goes by the keys alone.
constexpr std::string_view FileVersion = "2.0";
constexpr std::string_view TextSection = "Text Settings";
constexpr std::string_view LineSection = "Dimension Settings";
constexpr std::string_view ArrowSection = "Arrow Settings";
constexpr std::string_view AutoSection = "Auto Settings";
// Named once because it is used twice: as a key in the table, and by ReadDimStyleFile to find the
// row that has to be read first.
constexpr std::string_view SizeOnPaperKey = "txtuseplt";
// Applies to reading only: a longer name in the file is cut to its first 80 chars, while the
// writer puts down the name as it is.
constexpr std::size_t LongestFontName = 80;
constexpr int RealDecimals = 12;

// Gives a reference to a setting, so that one function serves both to read and to assign it. The
// unary plus in the table turns each lambda into such a pointer, and its return type selects the
// alternative of Member.
template <class T>
using Access = T& (*)(TDrawingVars&);

// A length that the file holds as it would plot while the drawing gives its sizes on paper.
struct Scaled {
    // Wrapped in a type of its own so that std::visit can tell a length, which is scaled, from a
    // plain double such as a factor or an angle, which is not.
    Access<double> member;
};
// Written "TRUE" or "FALSE", and read as true only when it is "TRUE" in capitals.
struct TrueTypeSwitch {};
// The first extension-line offset, which the second follows when it is read.
struct ExtensionOffset {};
// The increment of the units that the drawing shows.
struct RoundingIncrement {};

using Member =
    std::variant<Access<bool>, Access<int>, Access<double>, Scaled, Access<std::string>, Access<Terminator>,
                 Access<DimensionRun>, Access<RoundingMethod>, TrueTypeSwitch, ExtensionOffset, RoundingIncrement>;

// A row is all that a setting of a known kind needs to be both saved and loaded. Sections and keys
// are the file format: after a rename, values in existing files are no longer found, and loading
// keeps the setting in force instead.
struct StyleField {
    std::string_view section;
    std::string_view key;
    Member member;
};

// In the order in which they are written. The switch for sizes on paper is read before all others.
const std::vector<StyleField>& StyleFields() {
    using V = TDrawingVars;
    static const std::vector<StyleField> fields = {
        {TextSection, "dimtxtsz", Scaled{+[](V& v) -> double& { return v.dims.text.size; }}},
        {TextSection, "dmtxtwt", +[](V& v) -> int& { return v.dims.text.weight; }},
        {TextSection, "dmslant", +[](V& v) -> double& { return v.dims.text.slant; }},
        {TextSection, "dmaspct", +[](V& v) -> double& { return v.dims.text.aspect; }},
        {TextSection, "dmtxtoff", Scaled{+[](V& v) -> double& { return v.dims.text.gap; }}},
        {TextSection, "dimfont", +[](V& v) -> std::string& { return v.dims.text.font; }},
        {TextSection, SizeOnPaperKey, +[](V& v) -> bool& { return v.text.sizeOnPaper; }},
        {TextSection, "dimtih", +[](V& v) -> bool& { return v.dims.text.horizontalInside; }},
        {TextSection, "dimtoh", +[](V& v) -> bool& { return v.dims.text.horizontalOutside; }},
        {TextSection, "dimtad", +[](V& v) -> bool& { return v.dims.text.aboveLine; }},
        {TextSection, "dimtxtclr", +[](V& v) -> int& { return v.dims.text.colour; }},
        {TextSection, "dmwinfont", TrueTypeSwitch{}},

        {LineSection, "dimse1", +[](V& v) -> bool& { return v.dims.lines.suppressFirst; }},
        {LineSection, "dimse2", +[](V& v) -> bool& { return v.dims.lines.suppressSecond; }},
        {LineSection, "dimexo1", ExtensionOffset{}},
        {LineSection, "dimexe", Scaled{+[](V& v) -> double& { return v.dims.lines.extension; }}},
        {LineSection, "dimdli", Scaled{+[](V& v) -> double& { return v.dims.lines.increment; }}},
        {LineSection, "dimmovr", Scaled{+[](V& v) -> double& { return v.dims.lines.overshoot; }}},
        {LineSection, "fixddis", +[](V& v) -> bool& { return v.dims.lines.fixedDistance; }},
        {LineSection, "dinstd", +[](V& v) -> bool& { return v.dims.lines.din; }},
        {LineSection, "rounddim", +[](V& v) -> bool& { return v.dims.rounding.on; }},
        {LineSection, "roundtyp", +[](V& v) -> RoundingMethod& { return v.dims.rounding.method; }},
        {LineSection, "roundval", RoundingIncrement{}},
        {LineSection, "dimlim", +[](V& v) -> bool& { return v.dims.tolerance.showLimits; }},
        {LineSection, "dimtol", +[](V& v) -> bool& { return v.dims.tolerance.show; }},
        {LineSection, "dimtp", +[](V& v) -> double& { return v.dims.tolerance.plus; }},
        {LineSection, "dimtm", +[](V& v) -> double& { return v.dims.tolerance.minus; }},

        {ArrowSection, "dimtic", +[](V& v) -> Terminator& { return v.dims.terminators.kind; }},
        {ArrowSection, "filledarrow", +[](V& v) -> bool& { return v.dims.terminators.filled; }},
        {ArrowSection, "dimasz", +[](V& v) -> double& { return v.dims.terminators.size; }},
        {ArrowSection, "arratio", +[](V& v) -> double& { return v.dims.terminators.arrowRatio; }},
        {ArrowSection, "dmticwt", +[](V& v) -> int& { return v.dims.terminators.tickWeight; }},
        {ArrowSection, "dimticclr", +[](V& v) -> int& { return v.dims.terminators.colour; }},

        {AutoSection, "autosty", +[](V& v) -> DimensionRun& { return v.dims.automatic.run; }},
        {AutoSection, "ptsonly", +[](V& v) -> bool& { return v.dims.automatic.markersOnly; }},
        {AutoSection, "dmnopts", +[](V& v) -> bool& { return v.dims.automatic.ignoreMarkers; }},
        {AutoSection, "mindimm", +[](V& v) -> double& { return v.dims.automatic.minDistance; }},
        {AutoSection, "automis", +[](V& v) -> double& { return v.dims.automatic.missDistance; }},
        {AutoSection, "autolyr", +[](V& v) -> bool& { return v.dims.automatic.allLayers; }},
        {AutoSection, "dmdirect", +[](V& v) -> bool& { return v.dims.automatic.startAtOnce; }},
    };
    return fields;
}

// The file has a single key for the increment, and the drawing's units decide which of the two
// members it stands for. The other member is neither written nor changed.
double& RoundingIncrementOf(TDrawingVars& vars) {
    DimensionRounding& rounding = vars.dims.rounding;
    return IsMetric(vars.units.distance.unitSystem) ? rounding.metricIncrement : rounding.imperialIncrement;
}

// The highest number that StyleReader accepts for an enum; with Dot as the last terminator, a
// larger number is ignored. It must name the last enumerator, so move it when one is added, and
// add a branch when a Member holds a new enum type.
template <class E>
constexpr int LastOf() {
    if constexpr (std::is_same_v<E, Terminator>) return static_cast<int>(Terminator::Dot);
    if constexpr (std::is_same_v<E, DimensionRun>) return static_cast<int>(DimensionRun::Chain);
    if constexpr (std::is_same_v<E, RoundingMethod>) return static_cast<int>(RoundingMethod::Down);
}

std::string RealText(double value) { return FixedText(value, RealDecimals); }

// A visitor for one row, with an overload for each kind of Member. std::visit demands that all
// kinds are covered, so a new one does not compile until both this class and StyleReader handle
// it. The settings are only read here, though the accessors need them non-const.
class StyleWriter {
public:
    StyleWriter(Drawing& drawing, TZKIniFile& ini, const StyleField& field)
        : drawing_(drawing), vars_(drawing.Vars()), ini_(ini), field_(field) {}

    void operator()(Access<bool> member) const { Put(BoolToIniStr(member(vars_))); }
    void operator()(Access<int> member) const { ini_.WriteInteger(field_.section, field_.key, member(vars_)); }
    void operator()(Access<double> member) const { Put(RealText(member(vars_))); }
    void operator()(Scaled scaled) const { Put(RealText(OnFile(scaled.member(vars_)))); }
    void operator()(Access<std::string> member) const { Put(member(vars_)); }
    template <class E>
    requires std::is_enum_v<E>
    void operator()(Access<E> member) const {
        // The choice is stored as its number, which makes the order of the enumerators part of the
        // file format: inserting one in the middle would change what existing files mean.
        ini_.WriteInteger(field_.section, field_.key, static_cast<int>(member(vars_)));
    }
    void operator()(TrueTypeSwitch) const { Put(BoolToIniStr(vars_.dims.text.fontKind == FontKind::TrueType)); }
    // Only the first offset goes into the file, as the reader sets the second from it.
    void operator()(ExtensionOffset) const { Put(RealText(OnFile(vars_.dims.lines.firstOffset))); }
    void operator()(RoundingIncrement) const { Put(RealText(RoundingIncrementOf(vars_))); }

private:
    void Put(std::string_view value) const { ini_.WriteString(field_.section, field_.key, value); }
    // With sizes on paper and a scale of 1 to 50, a text 125 high in the drawing is stored as 2.5.
    // Loaded into a drawing at 1 to 100, the same style gives 250, so it plots at the same height.
    double OnFile(double size) const { return vars_.text.sizeOnPaper ? ToPaperSize(drawing_, size) : size; }

    Drawing& drawing_;
    TDrawingVars& vars_;
    TZKIniFile& ini_;
    const StyleField& field_;
};

// The counterpart of StyleWriter. The setting in force serves as the default throughout, so a file
// with only some of the keys changes only those settings, with the second extension offset as the
// one that follows another.
class StyleReader {
public:
    StyleReader(Drawing& drawing, const TZKIniFile& ini, const StyleField& field)
        : drawing_(drawing), vars_(drawing.Vars()), ini_(ini), field_(field) {}

    void operator()(Access<bool> member) const { member(vars_) = IniStrToBool(Value().value_or(""), member(vars_)); }
    void operator()(Access<int> member) const {
        member(vars_) = ini_.ReadInteger(field_.section, field_.key, member(vars_));
    }
    void operator()(Access<double> member) const { ReadReal(member(vars_)); }
    void operator()(Scaled scaled) const { ReadSize(scaled.member(vars_)); }
    void operator()(Access<std::string> member) const {
        if (const auto value = Value()) member(vars_) = std::string(value->substr(0, LongestFontName));
    }
    template <class E>
    requires std::is_enum_v<E>
    void operator()(Access<E> member) const {
        const int number = ini_.ReadInteger(field_.section, field_.key, static_cast<int>(member(vars_)));
        // A number that names no choice is not taken.
        if (number >= 0 && number <= LastOf<E>()) member(vars_) = static_cast<E>(number);
    }
    void operator()(TrueTypeSwitch) const {
        const auto value = Value();
        // Without an entry the kind of font stays. Any other text than the exact "TRUE" selects
        // Shx, so this test has to come before the comparison.
        if (!value) return;
        vars_.dims.text.fontKind = *value == "TRUE" ? FontKind::TrueType : FontKind::Shx;
    }
    void operator()(ExtensionOffset) const {
        ReadSize(vars_.dims.lines.firstOffset);
        // Done even if the key is missing, so the two offsets are equal after each read.
        vars_.dims.lines.secondOffset = vars_.dims.lines.firstOffset;
    }
    void operator()(RoundingIncrement) const { ReadReal(RoundingIncrementOf(vars_)); }

private:
    // Treats an empty entry like a missing one, so an empty font name, for instance, does not wipe
    // out the font in force.
    std::optional<std::string_view> Value() const {
        const auto value = ini_.Find(field_.section, field_.key);
        if (value && value->empty()) return std::nullopt;
        return value;
    }
    void ReadReal(double& setting) const {
        if (const auto value = Value()) setting = PasStrToRealDef(*value, setting);
    }
    // A missing size keeps the one in force, whatever the scale.
    void ReadSize(double& setting) const {
        const auto value = Value();
        if (!value) return;
        // NaN marks text that is not a number. The setting in force cannot be the fallback here,
        // because it is already at drawing scale and would be scaled once more: 125 at 1 to 50
        // would turn into 6250.
        const double stored = PasStrToRealDef(*value, std::nan(""));
        if (std::isnan(stored)) return;
        setting = vars_.text.sizeOnPaper ? ScaleByDrawingScale(drawing_, stored) : stored;
    }

    Drawing& drawing_;
    TDrawingVars& vars_;
    const TZKIniFile& ini_;
    const StyleField& field_;
};

}  // namespace

// Loads the file before writing, so entries that the table does not name are kept when an existing
// file is saved over. If loading fails, the error is returned and nothing is written.
Result<> WriteDimStyleFile(Drawing& drawing, const FilePath& name) {
    Result<TZKIniFile> ini = TZKIniFile::Load(name);
    if (!ini) return ini.error();
    ini->WriteString(General, VersionKey, FileVersion);
    for (const StyleField& field : StyleFields()) std::visit(StyleWriter(drawing, *ini, field), field.member);
    return ini->Save(name);
}

// Has three outcomes: an error if the file cannot be loaded, an empty optional if there is none,
// and otherwise the extension offsets now in force. In the first two cases the drawing is
// unchanged.
Result<std::optional<ExtensionOffsets>> ReadDimStyleFile(Drawing& drawing, const FilePath& name) {
    if (!FileExists(name)) return std::optional<ExtensionOffsets>();
    Result<TZKIniFile> ini = TZKIniFile::Load(name);
    if (!ini) return ini.error();
    const auto& fields = StyleFields();
    const auto isSwitch = [](const StyleField& field) { return field.key == SizeOnPaperKey; };
    // The switch is the seventh row, behind lengths such as dimtxtsz. In a single pass those would
    // be scaled by the drawing's old switch and not by the one that the file brings.
    for (const StyleField& field : fields) {
        if (isSwitch(field)) std::visit(StyleReader(drawing, *ini, field), field.member);
    }
    for (const StyleField& field : fields) {
        if (!isSwitch(field)) std::visit(StyleReader(drawing, *ini, field), field.member);
    }
    const DimensionLineVars& lines = drawing.Vars().dims.lines;
    return std::optional(ExtensionOffsets{lines.firstOffset, lines.secondOffset});
}

Next SaveDimStyleDialog(Action<> then) {
    FileNameArgs question{.use = FileUse::Save,
                          .folder = PathEntry::DimensionStyles,
                          .filter = msg::DimStyleExtension,
                          .title = msg::SaveDimStyleTitle};
    // The callback keeps its own copy of then, as it runs after this function has returned. It
    // asks for the current drawing only once the name is known.
    return AskFileName(std::move(question), [then](const FilePath& name) -> std::optional<Next> {
        if (const Result<> written = WriteDimStyleFile(CurrentDrawing(), name); !written) {
            wrterr(written.error().text);
            return std::nullopt;
        }
        return then();
    });
}

Next LoadDimStyleDialog(Action<ExtensionOffsets> then) {
    FileNameArgs question{.use = FileUse::Open,
                          .folder = PathEntry::DimensionStyles,
                          .filter = msg::DimStyleExtension,
                          .title = msg::LoadDimStyleTitle};
    return AskFileName(std::move(question), [then](const FilePath& name) -> std::optional<Next> {
        const auto read = ReadDimStyleFile(CurrentDrawing(), name);
        if (!read) {
            wrterr(read.error().text);
            return std::nullopt;
        }
        // No such file: then is not called and no message is written here, unlike the error above.
        // The first star opens the Result, the second the optional inside it.
        if (!*read) return std::nullopt;
        return then(**read);
    });
}

}  // namespace zk
