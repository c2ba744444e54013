/*
 * Works out the sizes of a door or window that depend on its other fields. An editor calls the
 * fitting after it has stored a changed field and passes that field's key, which decides whether
 * the width, the height or both are taken from the 3D symbol. The free opening of a door is
 * computed from its record and changes nothing.
 */
#include "arch/ui/opening_sizes.h"

#include "arch/openings/door.h"
#include "arch/openings/window.h"
#include "arch/styles/window_style.h"
#include "base/units/distance_text.h"

namespace zk {

OpeningStyleRec* OpeningOf(ArchStyle& style) {
    if (auto* door = dynamic_cast<TDoorStyleObj*>(&style)) return &door->record;
    if (auto* window = dynamic_cast<TWindowStyleObj*>(&style)) return &window->record;
    return nullptr;
}

bool FitOpeningToSymbol(ArchStyle& style, std::string_view key, Drawing& drawing) {
    OpeningStyleRec* opening = OpeningOf(style);
    if (!opening) return false;
    const bool plan = key == "Symbol Name 2D";
    if (plan && opening->symbol2d.on) opening->hasFixedWidth = true;
    if (!opening->symbol3d.on) return false;
    const bool byHeight = key == "HeaderThickness" || key == "SillThickness" || key == "DoHeader" || key == "DoSill";
    const bool byWidth = key == "JambThickness" || key == "DoJamb" || key == "DoJambIn" || key == "Quantity";
    const bool chosen = key == "Symbol Name 3D";
    if (!byHeight && !byWidth && !chosen) return false;

    auto* door = dynamic_cast<TDoorStyleObj*>(&style);
    auto* window = dynamic_cast<TWindowStyleObj*>(&style);
    // A style with an opening that is not a door is a window, so the window pointer is set here.
    const auto size = door ? DoorSymbolSize(opening->symbol3d.name, door->record, drawing)
                           : WindowSymbolSize(opening->symbol3d.name, window->record, drawing);
    if (!size) return false;
    if (byWidth || chosen) opening->fixedWidth = size->x;
    if (byHeight || chosen) opening->height = size->z;
    if (chosen) {
        opening->hasFixedWidth = true;
        (door ? door->record.leaf.thickness : window->record.sash.thickness) = size->y;
    }
    // A change of width alone gives false, so the caller leaves head and sill as they are.
    return byHeight || chosen;
}

std::string FreeOpening(const TDoorStyleRec& door, const DistanceFormat& format) {
    // A height of 82 less a header of 2 gives 80.
    const double height =
        door.height - (door.header.on ? door.header.thickness : 0) - (door.sill.on ? door.sill.thickness : 0);
    const double width = door.fixedWidth - (door.jambs.on && door.jambs.inside ? 2 * door.jambs.thickness : 0);
    return cvdisst(height, format) + " x " + cvdisst(width, format);
}

}  // namespace zk
