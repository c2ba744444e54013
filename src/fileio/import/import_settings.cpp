/*
 * Turns the stored text and the header fields of a file into values that an import can use: a unit
 * and its scale, an enlargement, a line type, a font and the switches. Bad or missing values are
 * replaced by defaults instead of being reported; errors come only from loading or saving the
 * settings file. CheckImportSettingsFile joins the steps: it finds the file, reads its defaults,
 * replaces names that cannot be found, saves the result and hands the loaded settings to its
 * caller.
 */
#include "fileio/import/import_settings.h"

#include <charconv>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "fileio/dxf/writer.h"
#include "fileio/import/messages.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/fonts/messages.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/linetypes/messages.h"
#include "kernel/records/drawing.h"

namespace zk {
namespace {

constexpr std::string_view DxfDwg = "DXF_DWG";

// A line type counts as known when the current drawing has it or when the library's file for it
// exists; without a current drawing, the library alone decides.
bool LineTypeKnown(std::string_view name) {
    if (name.empty()) return false;
    if (Drawing* drawing = FindCurrentDrawing(); drawing && FindLineTypeByName(*drawing, name)) return true;
    return FileExists(LineTypeLibrary().FileOf(name));
}

}  // namespace

// The name comes without extension, which is added here.
bool FontFileExists(std::string_view name) {
    return !name.empty() &&
           FileExists(GetPathDir(PathEntry::Fonts) / (std::string(name) + GetMsg(msg::VectorFontExtension)));
}

// An inch is 32 drawing units, so a foot is 384, a millimetre about 1.26 and a metre about
// 1259.84.
double ImportUnitFactor(ImportUnit unit) {
    switch (unit) {
    case ImportUnit::Inches: return 32;
    case ImportUnit::Feet: return 32 * 12;
    case ImportUnit::Millimetres: return 32 / 25.4;
    case ImportUnit::Centimetres: return 32 / 2.54;
    case ImportUnit::Metres: return 32 * 100 / 2.54;
    }
    // Reached only by a number cast to ImportUnit that names none of its values; it is then taken
    // as inches.
    return 32;
}

ImportUnit ProposedImportUnit(const DxfInHeader& header) {
    if (header.commentUnit) {
        switch (*header.commentUnit) {
        case DxfInUnit::Feet: return ImportUnit::Feet;
        case DxfInUnit::Millimetres: return ImportUnit::Millimetres;
        case DxfInUnit::Centimetres: return ImportUnit::Centimetres;
        case DxfInUnit::Metres: return ImportUnit::Metres;
        // Any other unit in the comment means inches at once; the header's own fields are not
        // consulted.
        default: return ImportUnit::Inches;
        }
    }
    // A code without a case here, such as 3, is treated like a missing one, and the measurement
    // field then decides between millimetres and inches.
    switch (header.insertionUnits.value_or(0)) {
    case 1: return ImportUnit::Inches;
    case 2: return ImportUnit::Feet;
    case 4: return ImportUnit::Millimetres;
    case 5: return ImportUnit::Centimetres;
    case 6: return ImportUnit::Metres;
    default: break;
    }
    return header.measurement == 1 ? ImportUnit::Millimetres : ImportUnit::Inches;
}

std::optional<UnitSystem> DrawingUnitsOf(ImportUnit unit, const DxfInHeader& header) {
    switch (unit) {
    case ImportUnit::Millimetres: return UnitSystem::Millimetres;
    case ImportUnit::Centimetres: return UnitSystem::Centimetres;
    case ImportUnit::Metres: return UnitSystem::Metres;
    case ImportUnit::Inches:
    case ImportUnit::Feet: break;
    }
    // For inches and feet the header chooses the style. The file's unit matters only for Decimal:
    // feet give DecimalFeet there, while Architectural gives FeetInchesFractions for both.
    switch (static_cast<DxfUnitsCode>(header.linearUnits.value_or(0))) {
    case DxfUnitsCode::Decimal: return unit == ImportUnit::Feet ? UnitSystem::DecimalFeet : UnitSystem::DecimalInches;
    case DxfUnitsCode::Engineering: return UnitSystem::FeetInchesHundredths;
    case DxfUnitsCode::Architectural: return UnitSystem::FeetInchesFractions;
    case DxfUnitsCode::Fractional: return UnitSystem::InchesFractions;
    }
    return std::nullopt;  // scientific, or a value that names no units
}

double ParseEnlargement(std::string_view text) {
    std::string number(Trim(text));
    if (number.empty()) return 1;
    // std::from_chars accepts only a point, whatever the locale: "2,5" becomes 2.5. In "1,000.5"
    // the comma becomes a second point, parsing stops there, and the result is 1.
    for (char& c : number)
        if (c == ',') c = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be consumed, so "3x" gives 1. The negated comparison also catches NaN,
    // and the last test rejects "inf", which std::from_chars can parse.
    if (error != std::errc() || end != number.data() + number.size() || !(value > 0) || !std::isfinite(value)) return 1;
    return value;
}

FilePath ImportSettingsPath() {
    const std::string name = Read_Ini_String(DxfDwg, "Settings File", GetMsg(msg::ImportSettingsFileName));
    // Only the file name of the setting is used: "old/my.ini" still leads to my.ini in the support
    // folder.
    return GetPathDir(PathEntry::Support) / FilePath(name).filename();
}

ImportDefaults ReadImportDefaults(const TZKIniFile& settings) {
    ImportDefaults defaults;
    defaults.lineType = settings.ReadString(ImportDefaultsSection, "LINETYPE");
    defaults.font = settings.ReadString(ImportDefaultsSection, "FONTNAME");
    defaults.trueTypeFont = settings.ReadString(ImportDefaultsSection, "FONTNAME_TTF");
    defaults.baseUnit = settings.ReadInteger(ImportDefaultsSection, "BASE UNIT", 0);
    // After this, a value other than 0 can be cast to ImportUnit.
    if (defaults.baseUnit < 0 || defaults.baseUnit > 5) defaults.baseUnit = 0;
    defaults.enlargement = ParseEnlargement(settings.ReadString(ImportDefaultsSection, "ENLARGEMENT", "1"));
    return defaults;
}

void WriteImportDefaults(TZKIniFile& settings, const ImportDefaults& defaults) {
    settings.WriteString(ImportDefaultsSection, "LINETYPE", defaults.lineType);
    settings.WriteString(ImportDefaultsSection, "FONTNAME", defaults.font);
    // An empty name leaves a stored FONTNAME_TTF as it is instead of blanking it.
    if (!defaults.trueTypeFont.empty())
        settings.WriteString(ImportDefaultsSection, "FONTNAME_TTF", defaults.trueTypeFont);
    settings.WriteInteger(ImportDefaultsSection, "BASE UNIT", defaults.baseUnit);
    settings.WriteString(ImportDefaultsSection, "ENLARGEMENT", cvrllst(defaults.enlargement));
}

Result<TZKIniFile> CheckImportSettingsFile() {
    const FilePath path = ImportSettingsPath();
    // The folder has to exist before the save below can create a file in it.
    ForceDirs(path.parent_path());
    auto settings = TZKIniFile::Load(path);
    if (!settings) return settings.error();
    ImportDefaults defaults = ReadImportDefaults(*settings);
    // A missing key reads as an empty name, which both checks reject, so a new settings file gets
    // a usable line type and font as well.
    if (!LineTypeKnown(defaults.lineType)) defaults.lineType = GetMsg(msg::SolidLineName);
    if (!FontFileExists(defaults.font)) defaults.font = DefaultVectorFontName();
    WriteImportDefaults(*settings, defaults);
    // A failed save fails the whole check, even though the completed defaults are already in
    // memory.
    if (auto saved = SaveImportSettings(*settings, path); !saved) return saved.error();
    return settings;
}

Result<> SaveImportSettings(const TZKIniFile& settings, const FilePath& path) {
    const std::string text = settings.Text();
    // Compares the whole text. A file that cannot be read, or does not exist yet, counts as
    // different and is written.
    if (const Result<std::string> stored = ReadFile(path); stored && *stored == text) return {};
    return WriteFile(path, text);
}

// The fallbacks repeat the initialisers of ImportSwitches. Those of "TBL File", "Interactive" and
// "ToAbsZero" must also match ExchangeSwitches, which reads the same keys; otherwise the settings
// page would show something other than what the import does.
ImportSwitches ReadImportSwitches() {
    ImportSwitches switches;
    switches.colourTable = IniStrToBool(Read_Ini_String(DxfDwg, "TBL File"), true);
    switches.interactive = IniStrToBool(Read_Ini_String(DxfDwg, "Interactive"), true);
    switches.toOrigin = IniStrToBool(Read_Ini_String(DxfDwg, "ToAbsZero"), false);
    switches.newMoveToOrigin = IniStrToBool(Read_Ini_String(DxfDwg, "New Move To Origin"), true);
    switches.backwardText = IniStrToBool(Read_Ini_String(DxfDwg, "BackwardTextFlag"), true);
    switches.splineAsPoint = ReadDebugFlag("DWGSplineAsPoint", false);
    return switches;
}

}  // namespace zk
