// How an entity that a modelling tool has made gets into the drawing.
#pragma once

#include "kernel/records/entity.h"

namespace zk {

struct AddSolidOptions {
    bool article = true;     // it gets the active article, when articles are on
    bool closeGroup = true;  // it is a group of its own; the pieces of a chain leave the group open
};

// Adds the entity to the current layer in the current style, gives it the article and draws it. The record then
// holds its address. False when the layer or the store refuses it, which the error line explains; nothing is drawn.
bool AddSolid(TEntityRec& ent, AddSolidOptions options = {});

}  // namespace zk
