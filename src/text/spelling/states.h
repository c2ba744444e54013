// The spell check of drawing texts.
#pragma once

namespace zk {

void RegisterSpellCheck();

}  // namespace zk
