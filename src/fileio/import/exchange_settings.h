// The DXF and DWG exchange settings as the settings dialog edits them: the switches of [DXF_DWG], the defaults of
// one settings file in the support folder, the stamp flag and the four extraction preferences.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fileio/import/import_settings.h"

namespace zk {

// What the references of an export become.
enum class ExportReferences { NotExported = 0, ExportedAsFiles = 1, BoundToSymbols = 2 };

struct ExchangeSettings {
    std::string settingsFile;  // without extension, in capitals
    ImportDefaults defaults;   // of that file: line type, font, base unit 0..5 and enlargement
    bool interactive = true;
    bool colourTable = true;
    bool explode3d = false;
    bool defaultLineTypesOnly = false;  // the inverse of "Custom Lines"
    bool toOrigin = false;
    bool mergeSymbolLayers = false;
    bool expandStamps = false;
    ExportReferences references = ExportReferences::NotExported;
    bool extract2d = true, extract3d = false;
    bool extract2dSymbols = true, extract3dSymbols = false;
};

// One switch of [DXF_DWG]: its key, its field and its default; some are shown inverted.
struct ExchangeSwitch {
    std::string_view key;
    bool ExchangeSettings::*field;
    bool fallback;
    bool inverted = false;
};
extern const std::vector<ExchangeSwitch> ExchangeSwitches;

// The settings files of the support folder that have defaults, without extension, in capitals.
std::vector<std::string> ExchangeSettingsFiles();

ExchangeSettings ReadExchangeSettings();
// The defaults of another settings file, leaving the rest.
void LoadTranslatorSettings(ExchangeSettings& settings, std::string_view file);
// Writes everything, the settings file included, and flushes the INI. An Error when the settings file cannot be
// written; the program INI is written all the same.
Result<> WriteExchangeSettings(const ExchangeSettings& settings);
// What Reset shows; the default font is the SHX font of the miscellaneous page.
ExchangeSettings ResetExchangeSettings(std::string_view defaultFont);

}  // namespace zk
