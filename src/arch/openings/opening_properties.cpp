// The rows that doors and windows add to their properties dialog: the style, the switches of their placing, and
// how far they stand open.
#include "arch/openings/messages.h"
#include "arch/openings/opening_body.h"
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

void AddOpeningRows(TZDRKMenuList& items, TZKArchOpening& opening, const OpeningRows& rows) {
    AddStyleRow(items, opening, rows.style);
    if (rows.turnsOver) {
        AddSwitchRow(items, opening, msg::DoorMirroredRow, &OpeningSwitches::mirrored, msg::MirroredOff,
                     msg::MirroredOn);
    }
    AddSwitchRow(items, opening, msg::CentredRow, &OpeningSwitches::centred, msg::CentredOff, msg::CentredOn);
    if (rows.turnsOver) {
        AddEntityMenuItemEx(
            items, msg::DoorReverseRow, msg::TurnOverButton, {},
            [&opening](TZKEntityObj*, TZDRKMenuItem&) { opening.Reverse(); }, &opening);
    }
    AddOpenRows(items, opening, rows.openInPlan, rows.openIn3d);
}

}  // namespace zk
