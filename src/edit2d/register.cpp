/*
 * Sets up the plan editing commands: clears the edit switches that they share, calls each
 * command's own registering function, and gives the coordinate range fix to the kernel's
 * scanMinMax hook. Commands such as rotate and stretch refer to those switches directly, so what
 * one run sets is still there for the next.
 */
#include "edit2d/register.h"

#include "edit2d/edit_settings.h"
#include "edit2d/states.h"
#include "edit2d/ui/range_fix_dialog.h"
#include "kernel/records/hooks.h"

namespace zk {

void RegisterEdit2d() {
    TheEditSwitches() = {};  // every start of the program begins with them off
    RegisterErase();
    RegisterMove();
    RegisterDragMove();
    RegisterCopy();
    RegisterToLayer();
    RegisterRotate();
    RegisterMirror();
    RegisterStretch();
    RegisterEnlarge();
    RegisterPartialErase();
    RegisterGeometry();
    RegisterOffset();
    RegisterWeld();
    RegisterLinkLines();
    RegisterOneLineTrim();
    RegisterCleanupMenu();
    RegisterTJoin();
    RegisterLJoin();
    RegisterXJoin();
    RegisterFreeTrim();
    RegisterChange();
    RegisterRectArray();
    RegisterCircArray();
    RegisterSurfaceArea();
    RegisterIdentify();
    RegisterHyperlink();
    Hooks().scanMinMax = RunCoordinateRangeFix;
}

}  // namespace zk
