// The attributes by which an entity or a symbol links to something else.
#pragma once

#include <string_view>

namespace zk {

inline constexpr std::string_view ViewLinkAttribute = "ZK-LVIEW";
inline constexpr std::string_view WebLinkAttribute = "ZK_URL";
inline constexpr std::string_view FileLinkAttribute = "ZK_FILE";

}  // namespace zk
