#include "support/fresh_profile.h"

#include <stdexcept>

#include "base/files/profile.h"

namespace zk::test {

FreshProfile::FreshProfile() : previous_(GetExeDir()) {
    SwitchProfile(Path());
    if (const Result<> filled = FillProfile(); !filled) throw std::runtime_error(filled.error().text);
}

FreshProfile::~FreshProfile() { SwitchProfile(previous_); }

}  // namespace zk::test
