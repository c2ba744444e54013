#include "dims/register.h"

#include "dims/arrows/arrows.h"
#include "dims/settings/dim_settings.h"
#include "dims/styles/style_library.h"

namespace zk {

void RegisterDims() {
    RegisterArrows();
    RegisterDimSettings();
    RegisterDimStyles();
}

}  // namespace zk
