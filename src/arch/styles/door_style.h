// A door style: the door type, its heights and width, and how each of its parts is built and drawn.
#pragma once

#include "arch/openings/styles/door_style_rec.h"
#include "arch/styles/arch_style.h"

namespace zk {

class TDoorStyleObj final : public ArchStyle {
public:
    explicit TDoorStyleObj(Drawing& drawing);

    // The swing takes its colour from the drawing's settings for the swings of line walls.
    void SetDefaults() override;
    StyleFields Fields() override;

    TDoorStyleRec record;
};

// The fields of a door style record, in the order of its file.
StyleFields DoorStyleFields(TDoorStyleRec& door);

// What a new door style in this drawing has.
TDoorStyleRec DoorStyleDefaults(const Drawing& drawing);

}  // namespace zk
