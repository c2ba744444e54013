// Turning what objects generate into plain entities on layers of their own: "Walls_2d_01" for the plan part of the
// objects of layer "Walls", "Walls_3d_01" for their 3D part.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "kernel/records/entity.h"

namespace zk {

struct ObjectParts {
    bool plan = true;
    bool in3d = true;
};

// The layers made during one run, so that the objects of one layer share them.
class ExplodeLayers {
public:
    explicit ExplodeLayers(Drawing& drawing) : drawing_(drawing) {}

    // The layer for one part of an entity's objects; nothing when the entity's layer cannot be read or the store is
    // full.
    std::optional<lgl_addr> FindOrMakeExplodeLayer(const TEntityRec& ent, bool plan);

private:
    bool NameTaken(const std::string& name) const;

    Drawing& drawing_;
    std::map<std::pair<bool, lgl_addr>, std::pair<lgl_addr, std::string>> made_;
};

// The parts that an object gives: its plan part when asked for, or when 3D is asked for and it has none; its 3D part
// when asked for and it has one.
ObjectParts PartsToExplode(const TEntityRec& object, ObjectParts asked);

// Copies the generated entities of each object among the entities, and the symbol's entities of each reference, onto
// layers by view. The objects and references stay. Returns how many were exploded.
int ExplodeSelected(const std::vector<lgl_addr>& entities, ObjectParts asked);

}  // namespace zk
