#include "base/message.h"

namespace zk {

std::string GetMsg(Msg message) { return std::string(message.text); }

}  // namespace zk
