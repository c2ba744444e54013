// What attributes and articles tell the user, and the texts that name articles.
#pragma once

#include "base/message.h"

namespace zk::msg {

// After the attribute's name.
inline constexpr Msg TooManyAttribBytes{4281, " was not stored: an attribute holds at most 255 bytes."};

inline constexpr Msg ArticlePrefix{2155, "ART_", Msg::Data};
inline constexpr Msg FirstArticleLine{2274, "STANDARD Standard", Msg::Data};

}  // namespace zk::msg
