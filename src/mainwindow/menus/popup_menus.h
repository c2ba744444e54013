// The menu that a Ctrl+right click opens on an entity: what it is, making its properties current, and its links.
#pragma once

#include <string>
#include <vector>

#include "kernel/records/entity.h"

class QMenu;

namespace zk {

// The texts of the identify submenu, each with the property that a click makes current.
enum class Adopt {
    Nothing,
    Kind,  // of a dimension: its settings
    Layer,
    Colour,
    LineType,
    Spacing,
    Weight,
    Overshoot,
    BaseZ,  // the current base and top heights, from the entity's
    HeightZ,
    Font,
    Size,
    Angle,
    TextWeight,
    Slant,
    Aspect,
    // From the hatch that the entity carries
    HatchKind,
    HatchPattern,
    HatchScale,
    HatchAngle,
    HatchOrigin,
    HatchIslands,
    HatchBoundary,
    WholeHatch,
};
struct IdentifyLine {
    std::string text;
    Adopt adopt = Adopt::Nothing;
};
std::vector<IdentifyLine> IdentifyLines(const TEntityRec& ent);
// Empty when the entity carries no hatch.
std::vector<IdentifyLine> HatchLines(const TEntityRec& ent);

// The view, address and file that the entity's attributes link to; the text of "none" where there is none.
struct EntityLinks {
    std::string view, url, file;
};
EntityLinks LinksOf(const TEntityRec& ent);

// Makes one property of the entity current.
void AdoptEntityProperty(const TEntityRec& ent, Adopt property);

// Turns a text object into the plain texts and lines that it shows, on its layer, and deletes it.
void ExplodeTextObject(const TEntityRec& ent);
// Adds the plain texts and lines of the stored text object beside it, frame and all, and leaves the object as it is.
void ExplodeTextObjectParts(const TEntityRec& ent);

// What the menu of a Ctrl+right click on the entity offers.
void BuildEntityMenu(QMenu& menu, const TEntityRec& ent);

// What the menu of a Ctrl+right click on the mark of one of the drawing's lamps offers: what the lamp is, and its
// editing in the shading settings.
void BuildLampMenu(QMenu& menu, Drawing& drawing, std::size_t lamp);

// Hands the engine the entity menu and the plot menu.
void RegisterPopupMenus();

}  // namespace zk
