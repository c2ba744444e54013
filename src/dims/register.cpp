#include "dims/register.h"

#include "dims/arrows/arrows.h"
#include "dims/change/dim_change.h"
#include "dims/leader/dim_leader.h"
#include "dims/settings/dim_settings.h"
#include "dims/styles/style_library.h"

namespace zk {

void RegisterDims() {
    RegisterArrows();
    RegisterDimChange();
    RegisterDimLeader();
    RegisterDimSettings();
    RegisterDimStyles();
}

}  // namespace zk
