#include "kernel/store/chain_range.h"

#include <algorithm>

#include "kernel/store/db_error.h"
#include "kernel/store/store.h"

namespace zk {

// Brent's method: a circle leads back to a landmark that is moved ahead at steps 1, 2, 4, 8 and so on. Once a block
// has been freed its address can honestly turn up again; such a walk is held to the size of the largest store.
void ChainGuard::Visit(lgl_addr address) {
    const bool cameRound = steps_ > 0 && address == landmark_ && store_->BlocksFreed() == freedAtLandmark_;
    const auto longestWalk = static_cast<std::uint64_t>(std::max(store_->PageCount(), MaxStorePages)) * BlocksPerPage;
    if (cameRound || ++steps_ > longestWalk) RaiseDbError(DbError::ChainLoops);
    // At a power of two; std::has_single_bit would call the library's bit count on every step, on this target.
    if ((steps_ & (steps_ - 1)) == 0) {
        landmark_ = address;
        freedAtLandmark_ = store_->BlocksFreed();
    }
}

}  // namespace zk
