/*
 * Turns an attribute into a text entity that is handed to the caller without being stored. Hidden
 * attributes and the three that tell how an outline is filled are turned away before an entity is
 * set up.
 */
#include "kernel/model/texts/attribute_entity.h"

#include <algorithm>
#include <array>

#include "base/text/code_page.h"
#include "kernel/model/attributes/attribute_text.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Its `visible` speaks of the outline of what it fills.
bool IsFillAttribute(const TAttribRec& attribute) {
    // The whole name has to match, in either case; a longer name that begins with one of these
    // does not count.
    return std::ranges::any_of(std::array{FillAttrib, ProportionalImageAttrib, StretchedImageAttrib},
                               [&](std::string_view name) { return EqualNoCase(attribute.name, name); });
}

}  // namespace

std::optional<TEntityRec> AttribToTextEntity(Drawing& host, const TAttribRec& attribute) {
    if (!attribute.visible || IsFillAttribute(attribute)) return std::nullopt;
    const AttribDisplay& display = attribute.display;
    TEntityRec ent = DbInitEntity(host, EntityKind::Text);
    ent.weight = 1;
    ent.colour = attribute.colour;
    ent.text.position = display.position;
    ent.text.size = display.size;
    ent.text.angle = display.angle;
    ent.text.slant = display.slant;
    ent.text.aspect = display.aspect;
    ent.text.baseZ = ent.text.heightZ = display.position.z;
    // The string is made once, here, with the units the host has now, so a later change of units
    // does not reach the returned entity.
    ent.text.content.string = atr_2str(attribute, host.Vars().units);
    return ent;
}

}  // namespace zk
