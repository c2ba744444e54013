/*
 * Carries the DXF and DWG exchange options between where they are stored and the one struct that a
 * settings page edits. Reading gathers them from the program INI, from the defaults of one
 * settings file in the support folder and from the preferences, and writing sends each part back
 * to its place. One table of switches drives both directions, so a key's fallback and inversion
 * are stated once. The name of the settings file comes first in either direction, because the path
 * of the defaults is built from it.
 */
#include "fileio/import/exchange_settings.h"

#include <algorithm>
#include <filesystem>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "fileio/import/messages.h"
#include "kernel/model/linetypes/messages.h"
#include "kernel/model/texts/plot_stamps.h"

namespace zk {
namespace {

constexpr std::string_view DxfDwg = "DXF_DWG";
constexpr std::string_view Stamp = "Stamp";

// Drops any folder and the last extension, so "sub/my.set.ini" gives "MY.SET".
std::string WithoutExtension(std::string_view file) { return UpperCase(FilePath(file).stem().string()); }

// "TRUE" in any case, around it any space, is true; a missing or empty key gives the fallback.
bool ReadSwitch(std::string_view section, std::string_view key, bool fallback) {
    // Text that is present but is not "TRUE", such as "1" or "YES", reads as false whatever the
    // fallback is.
    const std::string text(Trim(Read_Ini_String(section, key)));
    return text.empty() ? fallback : EqualNoCase(text, "TRUE");
}

void WriteSwitch(TZKIniFile& ini, std::string_view section, std::string_view key, bool value) {
    ini.WriteString(section, key, value ? "TRUE" : "FALSE");
}

}  // namespace

// The fallback is the value of the key, before any inversion: a missing "Custom Lines" counts as
// TRUE, which leaves defaultLineTypesOnly false.
const std::vector<ExchangeSwitch> ExchangeSwitches = {
    {"Interactive", &ExchangeSettings::interactive, true},
    {"TBL File", &ExchangeSettings::colourTable, true},
    {"Explode 3D", &ExchangeSettings::explode3d, false},
    {"Custom Lines", &ExchangeSettings::defaultLineTypesOnly, true, true},
    {"ToAbsZero", &ExchangeSettings::toOrigin, false},
    {"Merge Symbol Layers", &ExchangeSettings::mergeSymbolLayers, false},
};

std::vector<std::string> ExchangeSettingsFiles() {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a support folder that cannot be opened gives an empty range instead of
    // an exception, and so an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(GetPathDir(PathEntry::Support), error)) {
        if (!entry.is_regular_file(error) || !EqualNoCase(entry.path().extension().string(), ".ini")) continue;
        // Other INI files may lie in the same folder; the section tells which of them hold import
        // defaults.
        if (auto file = TZKIniFile::Load(entry.path()); file && file->HasSection(ImportDefaultsSection))
            names.push_back(WithoutExtension(entry.path().filename().string()));
    }
    // A directory is listed in no particular order.
    std::sort(names.begin(), names.end());
    return names;
}

void LoadTranslatorSettings(ExchangeSettings& settings, std::string_view file) {
    settings.settingsFile = WithoutExtension(file);
    // A file that does not exist shows the defaults of the reads.
    const FilePath path = GetPathDir(PathEntry::Support) / (settings.settingsFile + ".INI");
    auto ini = TZKIniFile::Load(path);
    settings.defaults = ini ? ReadImportDefaults(*ini) : ImportDefaults{};
    // Only these two names are put in capitals; the TrueType font keeps its case.
    settings.defaults.lineType = UpperCase(settings.defaults.lineType);
    settings.defaults.font = UpperCase(settings.defaults.font);
}

ExchangeSettings ReadExchangeSettings() {
    ExchangeSettings settings;
    LoadTranslatorSettings(settings, Read_Ini_String(DxfDwg, "Settings File", GetMsg(msg::ImportSettingsFileName)));
    // The inequality flips a switch that is marked inverted: "Custom Lines" = TRUE gives true !=
    // true, so the field becomes false.
    for (const ExchangeSwitch& s : ExchangeSwitches)
        settings.*s.field = ReadSwitch(DxfDwg, s.key, s.fallback) != s.inverted;
    settings.expandStamps = ReadSwitch(Stamp, "DWGExpand", false);
    // Two keys hold one choice of three. When both are TRUE, "Xref Export" wins.
    settings.references = ReadSwitch(DxfDwg, "Xref Export", false)             ? ExportReferences::ExportedAsFiles
                          : ReadSwitch(DxfDwg, "Bind XRefs to Symbols", false) ? ExportReferences::BoundToSymbols
                                                                               : ExportReferences::NotExported;
    const Preferences& prefs = Prefs();
    settings.extract2d = prefs.autoExtract2D, settings.extract3d = prefs.autoExtract3D;
    settings.extract2dSymbols = prefs.autoExtract2DSymbol, settings.extract3dSymbols = prefs.autoExtract3DSymbol;
    return settings;
}

Result<> WriteExchangeSettings(const ExchangeSettings& settings) {
    Write_Ini_String(DxfDwg, "Settings File", settings.settingsFile + ".INI");
    // Keeps the first part's failure until the end, so that the switches and preferences below are
    // still stored.
    Result<> written;
    const FilePath path = GetPathDir(PathEntry::Support) / (settings.settingsFile + ".INI");
    ForceDirs(path.parent_path());
    if (auto ini = TZKIniFile::Load(path); !ini) {
        written = ini.error();
    } else {
        ImportDefaults defaults = ReadImportDefaults(*ini);  // keeps the TrueType font, which the page does not show
        defaults.lineType = settings.defaults.lineType;
        defaults.font = settings.defaults.font;
        // Clamping turns 7 into 5, whereas ReadImportDefaults would turn it into 0.
        defaults.baseUnit = std::clamp(settings.defaults.baseUnit, 0, 5);
        defaults.enlargement = settings.defaults.enlargement > 0 ? settings.defaults.enlargement : 1;
        WriteImportDefaults(*ini, defaults);
        if (auto saved = ini->Save(path); !saved) written = saved.error();
    }
    EditProgramIni([&](TZKIniFile& ini) {
        // The same inequality as in reading undoes the inversion: defaultLineTypesOnly true is
        // written as "Custom Lines" = FALSE.
        for (const ExchangeSwitch& s : ExchangeSwitches)
            WriteSwitch(ini, DxfDwg, s.key, settings.*s.field != s.inverted);
        GetPlotStamper().SetDWGExpand(settings.expandStamps, &ini);
        // Both keys are written each time, so the one chosen before is cleared; NotExported writes
        // FALSE to both.
        WriteSwitch(ini, DxfDwg, "Xref Export", settings.references == ExportReferences::ExportedAsFiles);
        WriteSwitch(ini, DxfDwg, "Bind XRefs to Symbols", settings.references == ExportReferences::BoundToSymbols);
    });
    Preferences& prefs = Prefs();
    prefs.autoExtract2D = settings.extract2d, prefs.autoExtract3D = settings.extract3d;
    prefs.autoExtract2DSymbol = settings.extract2dSymbols, prefs.autoExtract3DSymbol = settings.extract3dSymbols;
    // SavePreference is given the member and not its value, so the assignments above have to come
    // first.
    for (const auto field : {&Preferences::autoExtract2D, &Preferences::autoExtract3D,
                             &Preferences::autoExtract2DSymbol, &Preferences::autoExtract3DSymbol})
        SavePreference(field);
    return written;
}

// Stores nothing. The switches come from the initialisers of ExchangeSettings, which must agree
// with the fallbacks in ExchangeSwitches, or Reset would differ from reading an INI without those
// keys.
ExchangeSettings ResetExchangeSettings(std::string_view defaultFont) {
    ExchangeSettings settings;
    settings.settingsFile = WithoutExtension(GetMsg(msg::ImportSettingsFileName));
    settings.defaults.lineType = UpperCase(GetMsg(msg::SolidLineName));
    settings.defaults.font = UpperCase(defaultFont);
    return settings;
}

}  // namespace zk
