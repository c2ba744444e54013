/*
 * Hands out the ZK_VERSION text as a view, without copying it.
 */
#include "base/version.h"

namespace zk {

std::string_view ProgramVersion() { return ZK_VERSION; }

}  // namespace zk
