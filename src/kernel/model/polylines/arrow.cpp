/*
 * Keeps a polyline's arrowhead in the display block of one of its attributes, so a change reads
 * the attribute, reinterprets that block and writes it back.
 */
#include "kernel/model/polylines/arrow.h"

#include <bit>

#include "kernel/model/attributes/attributes.h"

namespace zk {

Arrowhead ArrowheadOf(const TAttribRec& attribute) { return std::bit_cast<Arrowhead>(attribute.display); }

void SetArrowhead(TAttribRec& attribute, const Arrowhead& head) {
    attribute.placed = true;
    // The bit cast compiles only while both types have the same size, so a new field of Arrowhead
    // has to come out of its reserved bytes.
    attribute.display = std::bit_cast<AttribDisplay>(head);
}

std::optional<TAttribRec> FindArrowAttrib(const TEntityRec& ent) {
    if (ent.kind != EntityKind::Polyline) return std::nullopt;
    return AtrFindInChain(ent, ArrowAttribName);
}

bool EntHasArrows(const TEntityRec& ent) {
    const auto attribute = FindArrowAttrib(ent);
    if (!attribute) return false;
    const Arrowhead head = ArrowheadOf(*attribute);
    return head.filled && (head.style == ArrowStyle::Closed || head.style == ArrowStyle::Circle);
}

void ScaleArrowhead(const TEntityRec& polyline, double factor) {
    auto attribute = FindArrowAttrib(polyline);
    if (!attribute) return;
    Arrowhead head = ArrowheadOf(*attribute);
    head.textSize *= factor;
    SetArrowhead(*attribute, head);
    atr_update(*attribute);
}

}  // namespace zk
