#include "arch/ui/style_editors.h"

#include "base/text/lines.h"

namespace zk {

bool RunDoorStyleEditor(Drawing&) {
    NotAvailable("The door style editor");
    return false;
}

bool RunWindowStyleEditor(Drawing&) {
    NotAvailable("The window style editor");
    return false;
}

}  // namespace zk
