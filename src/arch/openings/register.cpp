/*
 * Ties doors and windows to their object classes, their style classes and the commands that place
 * them.
 */
#include "arch/openings/register.h"

#include "arch/network/edge_network.h"
#include "arch/openings/door.h"
#include "arch/openings/opening_command.h"
#include "arch/openings/window.h"
#include "arch/styles/door_style.h"
#include "arch/styles/window_style.h"
#include "engine/machine/state_id.h"
#include "kernel/model/objects/class_registry.h"
#include "kernel/model/objects/messages.h"
#include "kernel/records/events.h"

namespace zk {

void RegisterOpenings() {
    // The state named here is the one under which RegisterOpeningCommands registers the door
    // command.
    RegisterEntClass({EntityKind::Door, MakeObject<TZKDoor>, msg::ClassDoor, StateId::DoorObject, EdgeNetwork::Expect});
    RegisterEntClass(
        {EntityKind::Window, MakeObject<TZKWindow>, msg::ClassWindow, StateId::WindowObject, EdgeNetwork::Expect});
    RegisterStyleClass(EntityKind::Door, MakeStyle<TDoorStyleObj>);
    RegisterStyleClass(EntityKind::Window, MakeStyle<TWindowStyleObj>);
    RegisterOpeningCommands();
    // Static, so that the subscription outlasts this call and is made once even if the call is
    // repeated.
    static const Subscription storing = Events().waitingForInput.Listen(StoreRefittedOpenings);
}

}  // namespace zk
