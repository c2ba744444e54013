// What every editing command does to the current drawing: pick an entity, change one, work through a selection.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/function_ref.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"

namespace zk {

// The nearest entity on the unlocked layers that the user searches, of one of the kinds if any are given. A miss is
// reported on the error line.
std::optional<TEntityRec> Pick(Point at, std::optional<KindSet> kinds = {});

// Takes the entity off the screen, changes it, stores it and draws it. False, with nothing changed, on a locked layer.
bool Modify(lgl_addr address, FunctionRef<void(TEntityRec&)> change);

// What the search finds on unlocked layers.
std::vector<lgl_addr> SelectedAddresses(const TModeRec& selection);

// Visits those under the busy cursor, as one TimeStampUpdate, and returns their number. They are gathered first, so a
// visit may add entities, and move or delete its own.
int ForEachSelected(const TModeRec& selection, FunctionRef<void(TEntityRec&)> visit);

// Changes a record, which somebody else writes back.
using EntityEdit = std::function<void(TEntityRec&)>;

EntityEdit Translation(Point by);
// Texts stay readable if the drawing says so.
EntityEdit Rotation(Point centre, double angle);
EntityEdit Enlargement(Point centre, Point factors, double spacingFactor = 1);

// Draws the entity if its layer is on.
void ShowEntity(const TEntityRec& ent);

}  // namespace zk
