// The menu that a Ctrl+right click opens on an entity: what it is, making its properties current, and its links.
#pragma once

#include <string>
#include <vector>

#include "kernel/records/entity.h"

namespace zk {

// The texts of the identify submenu, each with the property that a click makes current.
enum class Adopt {
    Nothing,
    Layer,
    Colour,
    LineType,
    Spacing,
    Weight,
    Overshoot,
    Font,
    Size,
    Angle,
    TextWeight,
    Slant,
    Aspect
};
struct IdentifyLine {
    std::string text;
    Adopt adopt = Adopt::Nothing;
};
std::vector<IdentifyLine> IdentifyLines(const TEntityRec& ent);

// The view, address and file that the entity's attributes link to; the text of "none" where there is none.
struct EntityLinks {
    std::string view, url, file;
};
EntityLinks LinksOf(const TEntityRec& ent);

// Makes one property of the entity current.
void AdoptEntityProperty(const TEntityRec& ent, Adopt property);

// Hands the engine the entity menu; the plot menu says that it is not there yet.
void RegisterPopupMenus();

}  // namespace zk
