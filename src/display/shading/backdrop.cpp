/*
 * Finds and reads the backdrop in steps that each end in an empty result when they fail, so that a
 * caller has a single case to handle.
 */
#include "display/shading/backdrop.h"

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/text/strings.h"
#include "kernel/model/lights/drawing_lights.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/images/image_file.h"

namespace zk {

std::optional<FilePath> BackdropFile(Drawing& drawing) {
    const std::string_view name = Trim(drawing.Vars().viewer.backgroundBitmap);
    if (name.empty()) return std::nullopt;
    const FilePath file = ResolveName(MakePathAbsolute(PathEntry::Bitmaps, FilePath(std::string(name))));
    return FileExists(file) ? std::optional(file) : std::nullopt;
}

std::optional<Image> BackdropPicture(Drawing& drawing) {
    // Asked first, so that no file is looked for or read while the option is off.
    if (!GetShadingOptions(drawing).backdrop) return std::nullopt;
    const auto file = BackdropFile(drawing);
    if (!file) return std::nullopt;
    // A file that exists may still fail to read, which counts as no backdrop.
    auto picture = ReadImage(*file);
    if (!picture) return std::nullopt;
    return std::move(*picture);
}

}  // namespace zk
