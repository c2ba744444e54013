/*
 * Settles the sample folder once, at construction, making a temporary one only when needed.
 */
#include "fileio/support/dxf_samples.h"

#include <cstdlib>

namespace zk::test {

DxfSampleFolder::DxfSampleFolder() {
    const char* named = std::getenv("ZK_DXF_SAMPLES");
    // A variable set but empty counts as unset.
    if (named && *named) {
        path_ = named;
    } else {
        own_.emplace();
        path_ = own_->Path();
    }
}

}  // namespace zk::test
