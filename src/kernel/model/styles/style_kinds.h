// The three kinds of object that are built from named styles, and the default style of each.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "base/message.h"
#include "kernel/model/styles/messages.h"
#include "kernel/records/entity_kind.h"

namespace zk {

struct TDrawingVars;

struct StyleKind {
    EntityKind kind;
    std::string_view defaultKey;  // in [Custom Settings]
    Msg builtInName;
    Msg extension;
    Msg purged;
};

inline constexpr std::array<StyleKind, 3> StyleKinds{{
    {EntityKind::Wall, "Default Wall Type", msg::DefaultWallStyle, msg::WallStyleExtension, msg::WallStylesPurged},
    {EntityKind::Door, "Default Door Type", msg::DefaultDoorStyle, msg::DoorStyleExtension, msg::DoorStylesPurged},
    {EntityKind::Window, "Default Window Type", msg::DefaultWindowStyle, msg::WindowStyleExtension,
     msg::WindowStylesPurged},
}};

constexpr bool HasStyles(EntityKind kind) { return kind >= StyleKinds.front().kind && kind <= StyleKinds.back().kind; }

// The kind's place in StyleKinds. This and all that follows throws for a kind without styles.
std::size_t StyleKindIndex(EntityKind kind);
inline const StyleKind& StyleKindOf(EntityKind kind) { return StyleKinds[StyleKindIndex(kind)]; }

std::string GetDefaultStyleName(EntityKind kind);
// It need not exist.
FilePath GetDefaultStyleFile(EntityKind kind);

// The variable that names the style for new objects of the kind.
std::string& CurrentStyleName(TDrawingVars& vars, EntityKind kind);

}  // namespace zk
