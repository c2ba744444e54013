// Asks an address on the web for a short text, without a network library in the program: the code that speaks HTTPS
// is a module of its own, loaded when the first question is asked.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "base/result.h"

namespace zk {

// The answer as it came, or why there is none, comes later on the calling thread's event loop; at once when the address
// is not an https one or the module cannot be loaded. Redirects may not leave https. Of the answer, at most `most`
// bytes are kept.
using WebAnswer = std::function<void(Result<std::string>)>;
void FetchWebText(const std::string& address, std::size_t most, WebAnswer answered);

}  // namespace zk
