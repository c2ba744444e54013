// What the line types and fonts of a DXF file become, with the unit and enlargement of the import: the model of the
// assignment dialog, which the settings file keeps.
#pragma once

#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/settings/ini_file.h"
#include "fileio/dxf/dxf_file.h"
#include "fileio/import/import_settings.h"

namespace zk {

class Drawing;

struct LineTypeAssignment {
    std::string fileName;  // as the file has it
    std::string programName;
    int slot = 1;  // in the drawing; found when the import starts
};

struct FontAssignment {
    std::string style;     // the file's text style
    std::string fileFont;  // its font
    bool fileTrueType = false;
    std::string programFont;  // at most 80 characters
    bool programTrueType = false;
    bool bold = false, italic = false;
};

struct ImportAssignments {
    FilePath settingsFile;
    std::vector<LineTypeAssignment> lineTypes;
    std::vector<FontAssignment> fonts;
    ImportUnit unit = ImportUnit::Inches;
    double enlargement = 1;
    bool toOrigin = false;
    bool colourTable = true;
};

// The assignments that the settings file gives the file's line types and styles, with its defaults for the rest.
ImportAssignments ResolveImportAssignments(const DxfInFile& file, const TZKIniFile& settings,
                                           const ImportDefaults& defaults);

// Writes the assignments into the settings file, and finds the slots of the line types, which the drawing loads from
// their files where it lacks them.
void SaveAssignments(ImportAssignments& assignments, TZKIniFile& settings, Drawing& drawing);

// The assignment dialog. False when the user cancels.
bool ShowAssignments(ImportAssignments& assignments, Drawing& drawing);

}  // namespace zk
