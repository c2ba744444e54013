// What giving materials tells the user.
#pragma once

#include "base/message.h"

namespace zk::msg {
inline constexpr Msg ColourSubject{14505, "Colour "};  // joined to the colour's number and name
inline constexpr Msg OwnMaterialSubject{14506, "This entity's own material"};
inline constexpr Msg MaterialsAssigned{14510, "Materials given: "};  // joined to their count
inline constexpr Msg NoRoomForAssignment{14509, "The drawing has no room for these materials. Nothing was changed."};

// The material editor
inline constexpr Msg NewMaterialName{14518, "Material "};  // joined to a number
inline constexpr Msg MaterialNameTaken{14519,
                                       "Each material needs a name of its own. Nothing was changed yet: give the "
                                       "marked one another name."};

// Assignment files
inline constexpr Msg NotAnAssignmentFile{14524,
                                         "That file holds no material assignments, or cannot be read. Nothing was "
                                         "changed."};
inline constexpr Msg AssignmentFileExtension{14528, "dmf", Msg::Data};
inline constexpr Msg AssignmentFileSection{14529, "Zandrik Material Assignments", Msg::Data};
}  // namespace zk::msg
