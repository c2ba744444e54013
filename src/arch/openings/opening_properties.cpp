// The rows that doors and windows add to their properties dialog: the style, the switches of their placing, and
// how far they stand open.
#include "arch/openings/door.h"
#include "arch/openings/messages.h"
#include "arch/openings/window.h"
#include "arch/walls/messages.h"
#include "kernel/model/properties/property_items.h"

namespace zk {
namespace {

void AddStyleRow(TZDRKMenuList& items, TZKArchOpening& opening, Msg caption) {
    AddMenuItemList(
        items, caption, SortedStyleNames(opening), {}, true,
        [&opening](TZDRKMenuList&, int, const std::string& name) { opening.SetStyleName(name); },
        opening.GetStyleName());
}

// A button that turns a switch of the opening over; its caption says how the switch stands.
void AddSwitchRow(TZDRKMenuList& items, TZKArchOpening& opening, Msg caption, std::uint8_t OpeningSwitches::*field,
                  Msg off, Msg on) {
    TZDRKMenuItem& row = AddEntityMenuItemEx2(
        items, caption, off, {},
        [&opening, field, off, on](TZKEntityObj*, TZDRKMenuItem& item) {
            std::uint8_t& value = opening.Record().*field;
            value = value ? 0 : 1;
            item.buttonCaption = value ? on : off;
        },
        &opening);
    row.buttonCaption = opening.Record().*field ? on : off;
}

void AddOpenRows(TZDRKMenuList& items, TZKArchOpening& opening, Msg plan, Msg model) {
    AddEntityMenuItem(items, ItemKind::Byte, plan, {}, &opening.Record().open2d);
    AddEntityMenuItem(items, ItemKind::Byte, model, {}, &opening.Record().open3d);
}

}  // namespace

void TZKDoor::FillContextMenu(TZDRKMenuList& items) {
    AddStyleRow(items, *this, msg::DoorStyleRow);
    AddSwitchRow(items, *this, msg::DoorMirroredRow, &OpeningSwitches::mirrored, msg::MirroredOff, msg::MirroredOn);
    AddSwitchRow(items, *this, msg::CentredRow, &OpeningSwitches::centred, msg::CentredOff, msg::CentredOn);
    AddEntityMenuItemEx(
        items, msg::DoorReverseRow, msg::TurnOverButton, {}, [this](TZKEntityObj*, TZDRKMenuItem&) { Reverse(); },
        this);
    AddOpenRows(items, *this, msg::DoorOpenPlanRow, msg::DoorOpen3dRow);
}

void TZKWindow::FillContextMenu(TZDRKMenuList& items) {
    AddStyleRow(items, *this, msg::WindowStyleRow);
    AddSwitchRow(items, *this, msg::CentredRow, &OpeningSwitches::centred, msg::CentredOff, msg::CentredOn);
    AddOpenRows(items, *this, msg::WindowOpenPlanRow, msg::WindowOpen3dRow);
}

}  // namespace zk
