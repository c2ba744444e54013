// The messages of the fonts.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg VectorFontExtension{4790, ".shx", Msg::Data};
inline constexpr Msg NotAVectorFont{9110, "The file is not a vector font of a kind that can be used."};
inline constexpr Msg VectorFontDamaged{9111, "The font file is damaged."};

}  // namespace zk::msg
