// What plays commands in the user's place.
#pragma once

namespace zk {

void RegisterMacro();

}  // namespace zk
