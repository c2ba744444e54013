// The messages of texts.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg FamilyUnusableBefore{3768, "The TrueType font \""};
inline constexpr Msg FamilyUnusableAfter{3769, "\" cannot be used. Texts in it are not drawn."};

}  // namespace zk::msg
