/*
 * Works out, for walls, doors and windows, the default style and the variable that names the
 * current one. A configured default goes before the built-in name, and each lookup goes through
 * StyleKindIndex.
 */
#include "kernel/model/styles/style_kinds.h"

#include <stdexcept>

#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

FilePath ConfiguredDefault(const StyleKind& kind) {
    const std::string name = Read_Ini_String("Custom Settings", kind.defaultKey);
    return WithSlashes(name.empty() ? GetMsg(kind.builtInName) : name);
}

}  // namespace

std::size_t StyleKindIndex(EntityKind kind) {
    if (!HasStyles(kind)) throw std::logic_error("Only walls, doors and windows have styles.");
    // The subtraction is right only while the three kinds are consecutive in EntityKind and stand
    // in the same order in StyleKinds.
    return static_cast<std::size_t>(kind) - static_cast<std::size_t>(StyleKinds.front().kind);
}

// The setting may be a path: "Doors/Oak.zkdoor" gives "Oak".
std::string GetDefaultStyleName(EntityKind kind) { return ConfiguredDefault(StyleKindOf(kind)).stem().string(); }

FilePath GetDefaultStyleFile(EntityKind kind) {
    const StyleKind& styles = StyleKindOf(kind);
    return MakePathAbsolute(PathEntry::TypesBase, ConfiguredDefault(styles))
        .replace_extension(GetMsg(styles.extension));
}

std::string& CurrentStyleName(TDrawingVars& vars, EntityKind kind) {
    // The order must be that of StyleKinds. The array is temporary, but it holds pointers, so the
    // reference stays good as long as the variables do.
    return *std::array{&vars.walls.style, &vars.doors.style, &vars.windows.style}[StyleKindIndex(kind)];
}

}  // namespace zk
