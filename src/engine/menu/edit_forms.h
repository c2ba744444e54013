// The editing commands that have one form for plans and another for models.
#pragma once

#include "engine/machine/state_id.h"

namespace zk {

struct EditForms {
    StateId flat;
    StateId solid;

    // For the 2D menus and the 3D menus. Each keeps to its own form unless the user lets the view decide.
    StateId Preferring2d() const;
    StateId Preferring3d() const;
};

namespace edit {

inline constexpr EditForms Move{StateId::Move, StateId::Move3d};
inline constexpr EditForms Copy{StateId::Copy, StateId::Copy3d};
inline constexpr EditForms Rotate{StateId::Rotate, StateId::Rotate3d};
inline constexpr EditForms Mirror{StateId::Mirror, StateId::Mirror3d};
inline constexpr EditForms Stretch{StateId::Stretch, StateId::Stretch3d};
inline constexpr EditForms Enlarge{StateId::Enlarge, StateId::Enlarge3d};
inline constexpr EditForms Change{StateId::Change, StateId::Change3d};
inline constexpr EditForms Erase{StateId::Erase, StateId::Erase3d};

}  // namespace edit
}  // namespace zk
