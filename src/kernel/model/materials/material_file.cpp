/*
 * Turns a material's INI file into a record: it finds the file, follows the name in [Material] to
 * the describing section, and reads colour and texture from there. The colour text is eaten from
 * the left, one part per call.
 */
#include "kernel/model/materials/material_file.h"

#include <algorithm>
#include <cmath>

#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/text/numbers.h"

namespace zk {
namespace {

std::uint8_t TakeColourPart(std::string_view& text) {
    const std::string_view part = text.substr(0, text.find(','));
    // Takes the comma too, unless the text ends first: "0.5,1" leaves "1", then nothing, and the
    // third part reads as 0.
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    // Clamped before scaling so that the result fits a byte: 0.5 gives 127.5, stored as 128, and 7
    // gives 255.
    return static_cast<std::uint8_t>(std::nearbyint(255 * std::clamp(PasStrToRealDef(part, 0), 0.0, 1.0)));
}

// A name below the base folder of textures may begin with a mark that says so.
FilePath TexturePath(std::string_view name) {
    // A network path also begins with a backslash but must keep it, so two of them rule out the
    // mark.
    if (!name.starts_with("\\\\") && name.find_first_of("<>\\") == 0) name.remove_prefix(1);
    return MakePathAbsolute(PathEntry::TextureBase, name);
}

}  // namespace

std::optional<TMaterialRec> ReadMaterialFile(const FilePath& name) {
    const FilePath path = WithSlashes(MakePathAbsolute(PathEntry::MaterialBase, name));
    const Result<TZKIniFile> ini = TZKIniFile::Load(path);
    if (!ini) return std::nullopt;
    const std::string section = ini->ReadString("Material", "Name");
    if (!ini->HasSection(section)) return std::nullopt;

    TMaterialRec material;
    material.name = path.stem().string();
    material.file = MakePathRelative(PathEntry::MaterialBase, path).string();
    material.colour = ParseRGBText(ini->ReadString(section, "RGBDiffus"));
    material.textureFile = TexturePath(ini->ReadString(section, "Testtextur")).string();
    material.hasTexture = !material.textureFile.empty();
    return material;
}

// Braces evaluate their items from left to right, which the three calls rely on, as each shortens
// the text for the next.
Rgb ParseRGBText(std::string_view text) { return {TakeColourPart(text), TakeColourPart(text), TakeColourPart(text)}; }

}  // namespace zk
