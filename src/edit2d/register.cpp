#include "edit2d/register.h"

#include "edit2d/states.h"

namespace zk {

void RegisterEdit2d() {
    RegisterErase();
    RegisterMove();
    RegisterDragMove();
    RegisterCopy();
    RegisterRotate();
    RegisterRectArray();
    RegisterCircArray();
}

}  // namespace zk
