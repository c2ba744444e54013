// For the programs of the build that write drawings without a window: a profile of their own, filled from the
// shipped data, and the drawing's kinds that walls, doors and windows need.
#pragma once

#include <string>
#include <string_view>

#include "base/scoped.h"

namespace zk {

// Throws when the profile cannot be made. It is removed again at the end.
class ScratchProfile : Pinned {
public:
    explicit ScratchProfile(std::string_view program);
    ~ScratchProfile();

private:
    std::string folder_;
};

}  // namespace zk
