/*
 * Turns the line types and text styles of a DXF file into rows that pair each with a line type or
 * font of the program, and writes the confirmed pairs back to the settings. A pair found in the
 * settings is tried first, then the file's own name, then the import's defaults. Resolving changes
 * neither drawing nor settings; saving loads the line types and fills in their slots, so it has to
 * come before slots are used.
 */
#include "fileio/import/assignments.h"

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/text/strings.h"
#include "fileio/import/messages.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/records/drawing.h"

namespace zk {
namespace {

constexpr std::size_t FontNameLength = 80;

// Without a drawing, only the library's files count.
bool LineTypeKnown(Drawing* drawing, std::string_view name) {
    if (name.empty()) return false;
    if (drawing && FindLineTypeByName(*drawing, name)) return true;
    return FileExists(LineTypeLibrary().FileOf(name));
}

// A font file's name without its folder and extension: "romans.shx" is the font "romans".
std::string FontBaseName(std::string_view file) {
    FilePath path{std::string(Trim(file))};
    return path.stem().native();
}

// The star keeps a TrueType font and a vector font of one name under separate keys: "*romans" and
// "romans".
std::string FontKey(const FontAssignment& font) { return (font.fileTrueType ? "*" : "") + font.fileFont; }

}  // namespace

ImportAssignments ResolveImportAssignments(const DxfInFile& file, const TZKIniFile& settings,
                                           const ImportDefaults& defaults) {
    Drawing* drawing = FindCurrentDrawing();
    ImportAssignments assignments;
    for (const DxfInLineType& type : file.lineTypes) {
        if (type.name.empty() || EqualNoCase(type.name, "BYLAYER") || EqualNoCase(type.name, "BYBLOCK")) continue;
        LineTypeAssignment row{type.name, settings.ReadString(ImportLineTypeSection, type.name, type.name), 1};
        if (!LineTypeKnown(drawing, row.programName)) row.programName = defaults.lineType;
        // Tests the default just as the name before it, and falls back on the drawing's line type
        // 1. Without a drawing the default stays as it is.
        if (!LineTypeKnown(drawing, row.programName) && drawing) row.programName = LineTypeOfDrawing(*drawing, 1).name;
        assignments.lineTypes.push_back(std::move(row));
    }
    for (const DxfInTextStyle& style : file.textStyles) {
        FontAssignment font;
        font.style = style.name;
        font.fileTrueType = style.trueType;
        font.fileFont = style.trueType ? std::string(Trim(style.font)) : FontBaseName(style.font);
        // A vector style that names no font file is taken to be named after its font.
        if (!style.trueType && font.fileFont.empty()) font.fileFont = FontBaseName(style.name);
        font.bold = style.bold;
        font.italic = style.italic;
        std::string value = settings.ReadString(ImportFontSection, FontKey(font));
        if (value.empty()) value = font.fileTrueType ? "*" + TrueTypeFamilyOfFile(font.fileFont) : font.fileFont;
        // The star decides the program's side alone, so a vector font of the file may become a
        // TrueType one.
        font.programTrueType = value.starts_with('*');
        font.programFont = font.programTrueType ? value.substr(1) : value;
        if (font.programTrueType && font.programFont.empty())
            font.programFont = defaults.trueTypeFont.empty() ? DefaultTrueTypeFontName() : defaults.trueTypeFont;
        if (!font.programTrueType && !FontFileExists(font.programFont))
            font.programFont = FontFileExists(defaults.font) ? defaults.font : DefaultVectorFontName();
        font.programFont = font.programFont.substr(0, FontNameLength);
        assignments.fonts.push_back(std::move(font));
    }
    return assignments;
}

void SaveAssignments(ImportAssignments& assignments, TZKIniFile& settings, Drawing& drawing) {
    for (LineTypeAssignment& row : assignments.lineTypes) {
        row.slot = LoadLineType(drawing, row.programName);
        settings.WriteString(ImportLineTypeSection, row.fileName, row.programName);
    }
    for (const FontAssignment& font : assignments.fonts)
        settings.WriteString(ImportFontSection, FontKey(font), (font.programTrueType ? "*" : "") + font.programFont);
}

}  // namespace zk
