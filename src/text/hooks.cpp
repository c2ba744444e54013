/*
 * Holds the one shared TextHooks, whose functions start out empty.
 */
#include "text/hooks.h"

namespace zk {

TextHooks& GetTextHooks() {
    static TextHooks hooks;
    return hooks;
}

}  // namespace zk
