#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg DrawingInterrupted{68, "The view is not complete. Redraw it to see everything."};
inline constexpr Msg GridTooDense{103, "The grid is too fine to be shown at this scale."};
inline constexpr Msg LayerSkipped{1171, "The rest of that layer was not drawn."};
inline constexpr Msg ListEntities{2840, "entities"};  // after their count, in the list's figures
inline constexpr Msg ListSegments{2841, "segments"};  // after their count, in the list's figures
inline constexpr Msg ListMegabytes{2842, "MB"};
inline constexpr Msg ListMarks{4619, "points"};  // after their count, in the list's figures
inline constexpr Msg RebuildingObjects{5155, "Rebuilding walls, doors and windows..."};
inline constexpr Msg DrawnInPart{9860,
                                 "A symbol holds more than a million entities within itself, so what lies deeper is "
                                 "drawn as the boxes of its symbols."};

inline constexpr Msg LampNumber{21900,
                                "Lamp "};  // joined to the lamp's number and then to LampDistantFrom or LampPointAt
inline constexpr Msg LampDistantFrom{21901, ", distant: it shines from "};  // joined to the lamp's place
inline constexpr Msg LampPointAt{21902, ", a point: it shines out from "};  // joined to the lamp's place
// After the lamp's place, joined to its red, green and blue, and a full stop.
inline constexpr Msg LampInColour{21903, " in the colour (red, green, blue) "};
inline constexpr Msg LampSwitchedOff{21904, " It is switched off."};  // after the sentence of LampNumber

}  // namespace zk::msg
