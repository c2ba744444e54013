/*
 * Enters walls in the registries of entity and style classes, and connects their rebuilding to the
 * wait for input and to the display's hooks.
 */
#include "arch/walls/register.h"

#include "arch/network/edge_network.h"
#include "arch/walls/wall.h"
#include "arch/walls/walls_ahead.h"
#include "display/hooks.h"
#include "kernel/model/objects/class_registry.h"
#include "kernel/model/objects/messages.h"
#include "kernel/records/events.h"

namespace zk {

void RegisterWalls() {
    RegisterEntClass({EntityKind::Wall, MakeObject<TZKWalls>, msg::ClassWall, {}, EdgeNetwork::Expect});
    RegisterStyleClass(EntityKind::Wall, MakeStyle<TWallStyleObj>);
    // Static, so that the subscription outlives this call and a second call does not listen again.
    static const Subscription redrawing = Events().waitingForInput.Listen(RebuildChangedArches);
    TheDisplayHooks().buildAhead = WorkOutWallShapesAhead;
    TheDisplayHooks().dropAhead = DropWallShapesAhead;
}

}  // namespace zk
