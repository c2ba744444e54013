// The settings of a DWG or DXF import: the defaults and assignments of the settings file in the support folder, and the
// switches of the program INI.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "base/result.h"
#include "base/settings/ini_file.h"
#include "base/units/formats.h"
#include "fileio/dxf/dxf_file.h"

namespace zk {

// The unit of the file's numbers, as the settings file's "BASE UNIT" numbers them (0 there: take the file's own).
enum class ImportUnit { Inches = 1, Feet = 2, Millimetres = 3, Centimetres = 4, Metres = 5 };

// Drawing units (1/32 inch) in one file unit.
double ImportUnitFactor(ImportUnit unit);

// The unit that a file proposes: our own writer's comment, else $INSUNITS, else $MEASUREMENT, and inches for a file
// without a header or a unit.
ImportUnit ProposedImportUnit(const DxfInHeader& header);

// The units in which a drawing opened from the file shows its distances: the metric unit of the file's numbers, or
// for inches and feet the kind of units that the file's header gives; none where it gives none.
std::optional<UnitSystem> DrawingUnitsOf(ImportUnit unit, const DxfInHeader& header);

// Whether the font folder holds a vector font of that name.
bool FontFileExists(std::string_view name);

// Text to a factor. Empty is 1; a decimal comma is taken as a point; anything that is no number above 0 gives 1.
double ParseEnlargement(std::string_view text);

inline constexpr std::string_view ImportDefaultsSection = "DEFAULTS";
inline constexpr std::string_view ImportLineTypeSection = "LINETYPE";
inline constexpr std::string_view ImportFontSection = "FONTS";

struct ImportDefaults {
    std::string lineType;
    std::string font;
    std::string trueTypeFont;
    int baseUnit = 0;  // 0 takes the file's unit, else an ImportUnit
    double enlargement = 1;
};

// The settings file that [DXF_DWG] "Settings File" names, in the support folder.
FilePath ImportSettingsPath();

ImportDefaults ReadImportDefaults(const TZKIniFile& settings);
void WriteImportDefaults(TZKIniFile& settings, const ImportDefaults& defaults);

// Completes the defaults of the settings file and writes it back. An Error when it cannot be written.
Result<TZKIniFile> CheckImportSettingsFile();

// Writes the settings file, unless it holds these settings already: an import that changes nothing writes nothing.
Result<> SaveImportSettings(const TZKIniFile& settings, const FilePath& path);

// The switches of [DXF_DWG], [Debug] and [General] that the import reads.
struct ImportSwitches {
    bool colourTable = true;      // "TBL File"
    bool interactive = true;      // "Interactive"
    bool toOrigin = false;        // "ToAbsZero"
    bool newMoveToOrigin = true;  // "New Move To Origin"
    bool backwardText = true;     // "BackwardTextFlag"
    bool splineAsPoint = false;   // [Debug] "DWGSplineAsPoint"
};

ImportSwitches ReadImportSwitches();

}  // namespace zk
