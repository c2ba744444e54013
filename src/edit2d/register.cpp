#include "edit2d/register.h"

#include "edit2d/states.h"

namespace zk {

void RegisterEdit2d() {
    RegisterErase();
    RegisterMove();
    RegisterDragMove();
    RegisterCopy();
    RegisterToLayer();
    RegisterRotate();
    RegisterRectArray();
    RegisterCircArray();
}

}  // namespace zk
