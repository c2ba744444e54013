#pragma once

namespace zk {

// Whether the display list is to follow what is drawn or erased.
enum class Listing : bool { Unlisted, Listed };

}  // namespace zk
