// Which class serves each kind of object entity. The features that own the classes register them at the start:
//
//     RegisterEntClass({EntityKind::Wall, MakeObject<TZKWalls>, msg::ClassWall, StateId::EditWall});
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "base/message.h"
#include "kernel/model/objects/entity_object.h"

namespace zk {

enum class StateId : int;

struct TZKEntClassRegObj {
    EntityKind kind;
    std::unique_ptr<TZKEntityObj> (*create)(const ObjectOrigin&);
    Msg name;
    StateId menuState{};  // the command that edits the kind, if there is one
    // Makes room at once in what the objects of the kind share, for a relink that is about to make so many objects of
    // every kind: made one by one, the room would grow by doubling, each time copied.
    void (*expect)(Drawing&, std::size_t objects) = nullptr;
};

template <class Class>
std::unique_ptr<TZKEntityObj> MakeObject(const ObjectOrigin& origin) {
    return std::make_unique<Class>(origin);
}

// The first row is that of TZKEntityObj itself.
using TZKEntClassRegistry = std::vector<TZKEntClassRegObj>;
TZKEntClassRegistry& EntClassRegistry();

// Replaces the row of the same kind.
void RegisterEntClass(const TZKEntClassRegObj& row);
// The first row for a kind that has none.
const TZKEntClassRegObj& LookupEntClass(EntityKind kind);

std::string GetEntClassCaption(const TZKEntClassRegObj& row);
std::string GetEntClassHint(const TZKEntClassRegObj& row);

// An object for a command to fill and to hand to DbInitEntity. Adding the record makes the drawing a copy of its own.
std::unique_ptr<TZKEntityObj> NewObject(Drawing& drawing, EntityKind kind);

}  // namespace zk
