#include "platform/heap_pages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace zk {
namespace {

bool KernelGivesLargePagesOnRequest() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(setting, line) && line.find("[madvise]") != std::string::npos;
}

// Whether some part of the heap carries the advice, as the kernel lists its regions.
bool HeapAskedForLargePages() {
    std::ifstream regions("/proc/self/smaps");
    bool inHeap = false;
    for (std::string line; std::getline(regions, line);) {
        if (line.find('-') < line.find(' ') && line.find(':') > line.find(' ')) {
            inHeap = line.ends_with("[heap]");
        } else if (inHeap && line.starts_with("VmFlags:") && line.find(" hg") != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(HeapPages, TheHeapAsksForLargePagesWhereTheKernelGivesThemOnRequest) {
    BackHeapWithLargePages();
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps no heap of its own";
#endif
    if (!KernelGivesLargePagesOnRequest()) GTEST_SKIP() << "this kernel gives large pages to all or none";
    EXPECT_TRUE(HeapAskedForLargePages());
    BackHeapWithLargePages();  // once is enough, and a second call changes nothing
    EXPECT_TRUE(HeapAskedForLargePages());
}

}  // namespace
}  // namespace zk
