// The states that run shading for other callers, the quick shader and the shading menu.
#pragma once

#include <cstdint>
#include <optional>

#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"
#include "platform/canvas/image.h"

namespace zk {

// How the display driver shades: always in software here, as the driver offers no shading of its own.
enum class ShadingMode { Driver = 0, Software = 2, DriverWithoutMode = 3 };
ShadingMode& CurrentShadingMode();

// The record of StateId::Shade.
struct ShadeArgs {
    lgl_addr first;  // handed on to the shader, which needs neither
    lgl_addr second;
    TModeRec mode;  // what is shaded
    std::int32_t options[2]{};
    bool switches[2]{};
    bool shaded = false;  // all that the mode holds was shaded
};

// The record of StateId::ShadeEntity and StateId::ShadeSettings, which shade one record.
struct ShadeEntityArgs {
    TEntityRec ent;
    std::int32_t values[2]{};
    bool shaded = false;
};

// The record of StateId::ShadeRun, which does nothing.
struct ShadeRunArgs {
    std::int32_t values[2]{};
};

// The picture that was shaded last, in any drawing.
const std::optional<Image>& LastShadedPicture();

void RegisterShadeStates();

}  // namespace zk
