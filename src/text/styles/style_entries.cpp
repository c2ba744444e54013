/*
 * Converts a text style between the strings typed in a font dialog, the TTextStyleRec and a
 * section of an INI file. ReadStyleEntries checks the typed strings through one FieldReader and
 * gathers the names of the refused ones, which InvalidEntriesText lists for the user.
 * WriteTextStyle and ReadTextStyle share their key names, so a key changed in one must change in
 * the other. The file stores the font kind only as the extension of the font name, which
 * FontNameWithExtension adds and ParseFontName takes apart again.
 */
#include "text/styles/style_entries.h"

#include <algorithm>

#include "base/files/library_folder.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "base/units/typed_values.h"
#include "engine/values/expression_context.h"
#include "kernel/model/fonts/messages.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "text/fonts/font_lists.h"
#include "text/messages.h"

namespace zk {
namespace {

constexpr std::string_view Section = "Text Style";
constexpr std::size_t NumberLength = 15;
constexpr std::size_t LongestFontName = 80;

// Holds a reference to the caller's list of refused entries, so it must not outlive that list.
struct FieldReader {
    const ExprContext context;
    bool allowBlank;
    std::vector<Msg>& invalid;

    // An empty box is blank where blanks are allowed; anything else must read and pass the test.
    template <class T>
    void Read(const std::string& typed, Msg name, std::optional<T> parsed, auto accept, bool& set, T& field) const {
        // Cleared first, so that a blank and a refused entry both leave the flag false and the
        // field at its earlier value. Only the refused one is also reported.
        set = false;
        const bool empty = Trim(typed).empty();
        if (allowBlank && empty) return;
        if (!empty && parsed && accept(*parsed)) {
            field = *parsed;
            set = true;
            return;
        }
        invalid.push_back(name);
    }
};

constexpr auto AboveZero = [](auto value) { return value > 0; };
// For the slant, where zero and negative angles are accepted.
constexpr auto AnyValue = [](auto) { return true; };

}  // namespace

// The result starts as a copy of the shown style, so a number that is blank or refused keeps the
// shown value with its set flag false. Whether the entries as a whole are acceptable is told by
// the list of refused names, not by the style.
ReadStyle ReadStyleEntries(Drawing& drawing, const StyleEntries& entries, const TTextStyleRec& shown,
                           FontDialogMode mode, bool allowBlank) {
    ReadStyle read{.style = shown};
    TTextStyleRec& style = read.style;
    const FieldReader reader{ExprContextOf(drawing), allowBlank, read.invalid};
    const ExprContext& context = reader.context;

    style.allCaps = entries.allCaps;
    style.fontKind = entries.fontKind;
    style.fontName = entries.fontName.substr(0, LongestFontName);
    style.fontSet = IsInFontList(entries.fontKind, entries.fontName);
    // An unknown font name is refused, but a blank one passes where blanks are allowed and merely
    // leaves the font unset.
    if (!style.fontSet && !(allowBlank && Trim(entries.fontName).empty())) read.invalid.push_back(msg::FontNameCaption);

    reader.Read(entries.height, msg::HeightCaption, Str2ParserDis(entries.height, context), AboveZero, style.sizeSet,
                style.size);
    style.plotScaleAvailable = entries.plotScaleEnabled;
    if (entries.plotScaleEnabled) {
        // The check box counts only while it is enabled. Otherwise a selection takes the drawing's
        // setting, and in other modes the shown style's value stays.
        style.plotScale = entries.plotScaleChecked;
    } else if (mode == FontDialogMode::Selection) {
        style.plotScale = drawing.Vars().text.sizeOnPaper;
    }
    // This has to follow both the height and the choice of plot scale. Only a height that was just
    // typed is converted; one kept from the shown style is left as it is.
    if (style.plotScale && style.sizeSet) style.size = ToPaperSize(drawing, style.size);

    reader.Read(entries.aspect, msg::AspectCaption, Str2ParserReal(entries.aspect, NumberLength, context), AboveZero,
                style.aspectSet, style.aspect);

    if (entries.fontKind == FontKind::TrueType) {
        // A TrueType font gets weight and slant from its named style, so the two are set or unset
        // together and the typed slant and weight are not looked at.
        const Lettering lettering = LetteringOfStyle(entries.style);
        style.weight = lettering.weight;
        style.slant = lettering.slant;
        style.weightSet = style.slantSet = lettering.set;
        style.trueTypeSet = read.trueTypeChosen = entries.paint != TrueTypePaint::Blank;
    } else {
        style.trueTypeSet = false;
        reader.Read(entries.slant, msg::SlantName, Str2ParserAng(entries.slant, AngleKind::Relative, context), AnyValue,
                    style.slantSet, style.slant);
        // Read deduces one type from both the parsed value and the field, so the typed number is
        // first put into an optional of int.
        std::optional<int> weight;
        if (const auto typed = Str2ParserInteger(entries.weight, NumberLength, context)) weight = *typed;
        reader.Read(entries.weight, msg::WeightName, weight, AboveZero, style.weightSet, style.weight);
    }

    // While its box is disabled, the line factor stays unset and cannot be reported as invalid.
    style.lineFactorSet = false;
    if (entries.lineFactorEnabled) {
        reader.Read(entries.lineFactor, msg::LineFactorName, Str2ParserReal(entries.lineFactor, NumberLength, context),
                    AboveZero, style.lineFactorSet, style.lineFactor);
    }
    return read;
}

// An empty result means that there is nothing to correct.
std::string InvalidEntriesText(const std::vector<Msg>& invalid) {
    if (invalid.empty()) return {};
    std::string text = GetMsg(msg::FixTheseEntries);
    for (const Msg name : invalid) text += "\n" + GetMsg(name);
    return text;
}

// Only the stem of the typed path becomes the name, so a typed folder is dropped. Without an
// extension the font lists decide: TrueType is chosen only if the name is missing from the Shx
// list, so a name in both lists is not taken as TrueType. An extension that matches neither test
// leaves the kind at its default.
TypedFont ParseFontName(std::string_view typed) {
    const FilePath path = WithSlashes(std::string(Trim(typed)));
    const std::string extension = path.extension().string();
    TypedFont choice{.name = std::string(Trim(path.stem().string()))};
    if (extension.empty()) {
        if (!IsInFontList(FontKind::Shx, choice.name) && IsInFontList(FontKind::TrueType, choice.name))
            choice.kind = FontKind::TrueType;
    } else if (EqualNoCase(extension, TextStyleFileExt())) {
        choice.styleFile = true;
    } else if (EqualNoCase(extension, GetMsg(msg::TrueTypeFontExtension))) {
        choice.kind = FontKind::TrueType;
    }
    return choice;
}

std::string FontNameWithExtension(std::string_view name, FontKind kind) {
    switch (kind) {
    case FontKind::Shx: return std::string(name) + GetMsg(msg::VectorFontExtension);
    case FontKind::TrueType: return std::string(name) + GetMsg(msg::TrueTypeFontExtension);
    case FontKind::Chr: break;
    }
    return std::string(name) + GetMsg(msg::ChrFontExtension);
}

std::string TextStyleFileExt() { return GetMsg(msg::TextStyleExtension); }

FilePath TextStyleFolder() { return GetPathOrDefault(PathEntry::TextStyles); }

FilePath TextStyleFile(std::string_view name) {
    return LibraryFolder{TextStyleFolder(), TextStyleFileExt()}.FileOf(name);
}

std::vector<std::string> TextStyleNames() {
    return DistinctNames(LibraryFolder{TextStyleFolder(), TextStyleFileExt()}.Names(), true);
}

// The font name is returned as the file spells it, extension included; the name and kind inside
// the style remain those of the base style. The kind worked out here only decides whether the
// TrueType keys are read.
StoredTextStyle ReadTextStyle(const TZKIniFile& ini, const TTextStyleRec& base, const TTFProperties& trueType,
                              bool plotScaleEnabled) {
    StoredTextStyle file{.fontName = ini.ReadString(Section, "FontName"), .style = base, .trueType = trueType};
    TTextStyleRec& style = file.style;
    IniReadFloatVar(ini, Section, "Height", style.size);
    IniReadFloatVar(ini, Section, "Aspect", style.aspect);
    IniReadFloatVar(ini, Section, "Slant", style.slant);
    IniReadFloatVar(ini, Section, "Line Factor", style.lineFactor);
    IniReadIntVar(ini, Section, "Weight", style.weight);
    // A missing key means no capitals, whatever the base style says, whereas a missing plot scale
    // below keeps the base's value.
    style.allCaps = ini.ReadBool(Section, "All Caps", false);
    if (plotScaleEnabled) style.plotScale = ini.ReadBool(Section, "Text Plot Scale", style.plotScale);

    const TypedFont font = ParseFontName(file.fontName);
    if (!font.styleFile && font.kind == FontKind::TrueType) {
        file.trueType.fillColour = ini.ReadInteger(Section, "TTF Fill Color", -1);
        file.trueType.outlineColour = ini.ReadInteger(Section, "TTF Outline Color", -1);
        const int paint = ini.ReadInteger(Section, "TTF Fill Style", 0);
        // A number outside 0 to 2 falls back to Fill, so a stored 7 or -1 is read as Fill.
        file.paint = paint >= 0 && paint <= 2 ? TrueTypePaint{paint} : TrueTypePaint::Fill;
        ApplyPaint(*file.paint, file.trueType);
    }
    return file;
}

void WriteTextStyle(TZKIniFile& ini, const TTextStyleRec& style, const TTFProperties& trueType, TrueTypePaint paint) {
    // Some keys below are written only under a condition. Without erasing the section first, a
    // line factor or TrueType colour of the style stored before would remain and be read as part
    // of this one.
    ini.EraseSection(Section);
    ini.WriteString(Section, "FontName", FontNameWithExtension(style.fontName, style.fontKind));
    ini.WriteFloat(Section, "Height", style.size);
    ini.WriteFloat(Section, "Aspect", style.aspect);
    ini.WriteFloat(Section, "Slant", style.slant);
    if (style.lineFactorSet) ini.WriteFloat(Section, "Line Factor", style.lineFactor);
    ini.WriteInteger(Section, "Weight", style.weight);
    ini.WriteBool(Section, "All Caps", style.allCaps);
    if (style.plotScaleAvailable) ini.WriteBool(Section, "Text Plot Scale", style.plotScale);
    if (style.fontKind != FontKind::TrueType) return;
    // The cap keeps the stored number from exceeding FillAndOutline, whatever paint is passed in.
    ini.WriteInteger(Section, "TTF Fill Style", static_cast<int>(std::min(paint, TrueTypePaint::FillAndOutline)));
    ini.WriteInteger(Section, "TTF Fill Color", trueType.fillColour);
    ini.WriteInteger(Section, "TTF Outline Color", trueType.outlineColour);
}

Result<> SaveTextStyleFile(std::string_view name, const TTextStyleRec& style, const TTFProperties& trueType,
                           TrueTypePaint paint) {
    const FilePath file = TextStyleFile(name);
    // The file is loaded before it is written because WriteTextStyle replaces only its own
    // section, so other sections are carried over into the saved file. If loading fails, nothing
    // is written.
    Result<TZKIniFile> ini = TZKIniFile::Load(file);
    if (!ini) return ini.error();
    WriteTextStyle(*ini, style, trueType, paint);
    return ini->Save(file);
}

}  // namespace zk
