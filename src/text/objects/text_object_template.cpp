/*
 * Holds one set of defaults, created on the first call and shared by reference.
 */
#include "text/objects/text_object_template.h"

namespace zk {

TextObjectDefaults& TextObjectTemplate() {
    static TextObjectDefaults last;
    return last;
}

}  // namespace zk
