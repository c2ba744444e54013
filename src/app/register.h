// The one place where the layers are joined.
#pragma once

namespace zk {

// After the start-up checks. Calling it again changes nothing.
void RegisterAll();

}  // namespace zk
