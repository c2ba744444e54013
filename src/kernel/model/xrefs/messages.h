// What the user is told about xrefs that could not be loaded.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg XRefsMissing{3109, "Some referenced drawings could not be loaded. You can look for them next."};
inline constexpr Msg CircularXRefBefore{3110, "The references within "};  // then the file's name and CircularXRefAfter
// After the file's name.
inline constexpr Msg CircularXRefAfter{3111, " run in a circle. The one that closes it was not loaded."};
inline constexpr Msg CircularXRefList{3852, "References that would close a circle were not loaded. They are within:"};

}  // namespace zk::msg
