// The messages of the fonts.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg VectorFontExtension{4790, ".shx", Msg::Data};
inline constexpr Msg ChrFontExtension{1325, ".chr", Msg::Data};
// What an old stroke font file begins with.
inline constexpr Msg ChrFontSignature{1224, "ZDRK stroke font", Msg::Data};
inline constexpr Msg NotAVectorFont{9110, "The file is not a vector font of a kind that can be used."};
inline constexpr Msg VectorFontDamaged{9111, "The font file is damaged."};

}  // namespace zk::msg
