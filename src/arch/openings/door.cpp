/*
 * Answers the door-specific questions of the shared opening code, mostly by handing them on to the
 * door generator and the door style defaults.
 */
#include "arch/openings/door.h"

#include "arch/openings/generators/door_generator.h"
#include "arch/openings/piece_entities.h"
#include "arch/styles/door_style.h"
#include "kernel/store/object_header.h"

namespace zk {

DoorKind::Style DoorKind::Defaults(const Drawing& drawing) { return DoorStyleDefaults(drawing); }

Pieces DoorKind::Generate(const Style& style, const OpeningFrame& frame) {
    return GenerateDoor(style, frame, PiecesRoom());
}

Point DoorKind::SizeAround(const Style& style, Point leaf) { return DoorSizeAround(style, leaf); }

double DoorKind::JambOverlap(const Style& style) { return DoorJambOverlap(style); }

void DoorKind::DropMissingSymbols(Drawing& drawing, Style& style) {
    // The lookup runs only for a symbol that is switched on. When it fails, the knob's own switch
    // is untouched, so the generator builds a plain cylinder instead.
    style.knob.symbol.on = style.knob.symbol.on && FindPartSymbol(drawing, style.knob.symbol);
}

int DoorKind::WidestOpen(const Style& style) { return IsHinged(style.type) ? 255 : SquareOpen; }

bool DoorKind::KeepsItsOpening(int storedVersion) { return storedVersion >= DefaultHeaderVersion(EntityKind::Door); }

}  // namespace zk
