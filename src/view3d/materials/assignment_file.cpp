/*
 * Writes a drawing's colour-to-material table to an INI file and reads it back. A head section
 * identifies the file, and each colour with a material has a section of its own with the
 * material's parameters. Loading matches materials to the drawing by name, adds those that it
 * lacks and stores the finished table in one go.
 */
#include "view3d/materials/assignment_file.h"

#include <fmt/format.h>
#include <cmath>

#include "base/settings/ini_file.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/materials/colour_materials.h"
#include "kernel/model/materials/material_file.h"
#include "kernel/model/materials/materials.h"
#include "view3d/materials/messages.h"

namespace zk {
namespace {

constexpr std::string_view FileVersion = "1.00";

std::string ColourSection(int colour) { return "Colour " + std::to_string(colour); }

// Components go from 0..255 to 0..1: 128 becomes 0.5020. Four decimals are finer than the step of
// 1/255, about 0.0039, so different components never share a text.
std::string RgbText(Rgb colour) {
    return fmt::format("{:.4f},{:.4f},{:.4f}", colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

void WriteMaterial(TZKIniFile& ini, const std::string& section, const TMaterialRec& material) {
    ini.WriteString(section, "Name", material.name.str());
    ini.WriteString(section, "RGBDiffus", RgbText(material.colour));
    ini.WriteInteger(section, "Transparency", material.transparency);
    ini.WriteString(section, "Texture", material.hasTexture ? material.textureFile.str() : "");
    ini.WriteFloat(section, "TextureSize", material.textureSize);
    ini.WriteString(section, "TwoSided", BoolToIniStr(material.twoSided != 0));
    ini.WriteString(section, "SoftEdges", BoolToIniStr(material.softEdges != 0));
    ini.WriteString(section, "File", material.file.str());
}

TMaterialRec ReadMaterial(const TZKIniFile& ini, const std::string& section) {
    TMaterialRec material;
    material.name = ini.ReadString(section, "Name");
    material.colour = ParseRGBText(ini.ReadString(section, "RGBDiffus"));
    // Keeps a hand-edited value in range: 0 becomes 1 and 250 becomes 101. A missing key counts as
    // opaque.
    material.transparency = std::clamp(ini.ReadInteger(section, "Transparency", TMaterialRec::Opaque), 1, 101);
    material.textureFile = ini.ReadString(section, "Texture");
    // The flag has no key in the file; it follows from whether a texture is named.
    material.hasTexture = !material.textureFile.empty();
    const double size = ini.ReadFloat(section, "TextureSize", 1);
    // Zero, negative, infinite and NaN sizes all become 1, so the material always gets a positive,
    // finite size.
    material.textureSize = std::isfinite(size) && size > 0 ? size : 1;
    material.twoSided = IniReadBoolText(ini, section, "TwoSided", false);
    material.softEdges = IniReadBoolText(ini, section, "SoftEdges", false);
    material.file = ini.ReadString(section, "File");
    return material;
}

}  // namespace

Result<int> LoadMaterialAssignments(Drawing& drawing, const FilePath& file, AssignmentLoad how) {
    const Result<TZKIniFile> ini = TZKIniFile::Load(file);
    const std::string head = GetMsg(msg::AssignmentFileSection);
    if (!ini || !ini->HasSection(head)) return Error{GetMsg(msg::NotAnAssignmentFile)};

    // Merging starts from the drawing's table, so colours that the loop skips keep their entries;
    // replacing starts from an empty one.
    MaterialsByColour table = how == AssignmentLoad::Merge ? DrawingMaterialsByColour(drawing) : MaterialsByColour{};
    int given = 0;
    for (int colour = 1; colour < PaletteSize; ++colour) {
        const std::string section = ColourSection(colour);
        // A section without a name counts as absent, since the name is what the material is looked
        // up by.
        if (!ini->HasSection(section) || ini->ReadString(section, "Name").empty()) continue;
        const TMaterialRec material = ReadMaterial(*ini, section);
        const auto known = FindMaterialByName(drawing, material.name);
        // A material that the drawing already has under this name is used as it stands, and the
        // parameters in the file are ignored.
        const MaterialNumber number = known ? known->number : AddMaterial(drawing, material);
        if (number == NoMaterial) return Error{GetMsg(msg::NoRoomForAssignment)};
        table[colour] = number;
        // Counts colours and not materials: two colours that share one material add 2.
        ++given;
    }
    // The loop fills a local table only, so an error return inside it leaves the drawing's
    // assignments as they were.
    if (!SetDrawingMaterialsByColour(drawing, table)) return Error{GetMsg(msg::NoRoomForAssignment)};
    return given;
}

Result<> SaveMaterialAssignments(Drawing& drawing, const FilePath& file) {
    TZKIniFile ini;
    ini.WriteString(GetMsg(msg::AssignmentFileSection), "Version", FileVersion);
    const MaterialsByColour table = DrawingMaterialsByColour(drawing);
    for (int colour = 1; colour < PaletteSize; ++colour) {
        // A colour whose number is zero or leads to no material gets no section, so loading treats
        // it as left out.
        if (const auto material = table[colour] ? FindMaterialByIndex(drawing, table[colour]) : std::nullopt) {
            WriteMaterial(ini, ColourSection(colour), *material);
        }
    }
    return ini.Save(file);
}

}  // namespace zk
