// The messages and labels of exploding entities and symbols.
#pragma once

#include "base/message.h"
#include "symbols/messages.h"  // exploding on placement

namespace zk::msg {

inline constexpr Msg ExplodeToLines{-232, "Selected entities become 3D lines."};
// This mode also turns texts and fills into faces, in a pass before the one that makes the other
// polygons.
inline constexpr Msg ExplodeToPolygons{-233, "Selected entities become 3D polygons."};
inline constexpr Msg ExplodeToTriangles{-1250, "Texts become outlines, and fills become triangles."};
inline constexpr Msg ExplodeTextsOnly{-1251, "Texts become outlines; nothing else is changed."};
inline constexpr Msg ExplodeToPoints{-1256, "Selected entities become the points at their ends."};
inline constexpr Msg ExplodeSymbols{-1305, "Selected symbols become the entities they are made of."};
inline constexpr Msg ExplodeOntoReference{4826, "The entities of exploded symbols go onto the layer of the symbol."};
// The two attribute messages report the states of keepAttributeTags: this one for true, the next
// for false.
inline constexpr Msg AttributeTagsKept{-1306, "Exploded attribute texts keep their tags."};
inline constexpr Msg AttributeValuesShown{-1307, "Exploded attribute texts show the values of their symbol."};
inline constexpr Msg SelectEntitiesToExplode{-200, "explode"};         // ends the sentence "Select the entity to ..."
// The leading space is needed, because the report joins the name and this text with nothing
// between them: "Arc" gives "Arc was exploded."
inline constexpr Msg ExplodedOne{-236, " was exploded."};              // after the kind's name
// Follows the number directly, so it starts with a space too: 3 gives "3 entities were exploded."
inline constexpr Msg ExplodedCount{-149, " entities were exploded."};  // after the count
inline constexpr Msg ExplodeFailedKept{9374, "There was no room for all of its pieces, so the entity was kept."};

// Objects into plan and 3D layers
inline constexpr Msg ObjectsExplodedCount{4718, "Exploded: "};  // before the count
// Ends the same kind of sentence as SelectEntitiesToExplode, so it has no capital and no full
// stop.
inline constexpr Msg SelectObjectsToExplode{-1730, "explode into plan and 3D layers"};
// The key is written out in the text; it must change together with the F10 row in
// ExplodeObjectsState::Prompt().
inline constexpr Msg ExplodeObjectsPrompt{-524, "Select the objects, then press F10 to explode them."};

}  // namespace zk::msg

namespace zk::lbl {

// The first text of each label here has at most eight characters, hence short forms such as
// "TextOutl" and "SymLayer".
inline constexpr Label ExplodeMenu{-496, "Explode", "Explode", "Break entities into simpler ones"};
inline constexpr Label KeepGroups{1427, "Groups", "Keep Groups", "Keep the groups inside exploded symbols"};
inline constexpr Label ToLines{-118, "3D Lines", "To 3D Lines", "Explode into 3D lines"};
inline constexpr Label ToPolygons{-119, "Polygons", "To 3D Polygons", "Explode into 3D polygons"};
inline constexpr Label ToTriangles{-369, "Triangle", "To Triangles", "Explode texts and fills into triangles"};
inline constexpr Label TextsToOutlines{-370, "TextOutl", "Text Outlines", "Explode texts into their outlines"};
inline constexpr Label ToPoints{-465, "Points", "To Points", "Explode into points at the ends"};
inline constexpr Label SymbolsToEntities{-481, "Symbols", "Symbols", "Explode symbols into their entities"};
inline constexpr Label OntoSymbolLayer{1276, "SymLayer", "Symbol's Layer",
                                       "Put exploded entities on the symbol's layer"};
// Shown as on while keepAttributeTags is false, so the label and the flag run in opposite
// directions.
inline constexpr Label ShowValues{-482, "Values", "Show Values", "Let exploded attribute texts show their values"};
inline constexpr Label PlanPart{-522, "Plan", "Plan Part", "Explode the plan part of objects"};
// An object without a 3D part gives its plan part when this is on, as PartsToExplode() decides.
inline constexpr Label Part3d{-523, "3D", "3D Part", "Explode the 3D part of objects"};
inline constexpr Label ExplodeNow{-521, "Explode", "Explode", "Explode the selected objects"};

}  // namespace zk::lbl
