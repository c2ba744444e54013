#include "arch/walls/register.h"

#include "arch/walls/wall.h"
#include "kernel/events.h"
#include "kernel/objects/class_registry.h"
#include "kernel/objects/messages.h"

namespace zk {

void RegisterWalls() {
    RegisterEntClass({EntityKind::Wall, MakeObject<TZKWalls>, msg::ClassWall});
    RegisterStyleClass(EntityKind::Wall, MakeStyle<TWallStyleObj>);
    static const Subscription redrawing = Events().waitingForInput.Listen(RebuildChangedArches);
}

}  // namespace zk
