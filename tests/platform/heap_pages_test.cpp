#include "platform/heap_pages.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace zk {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool AllocatorKeepsAHeap = false;
#else
constexpr bool AllocatorKeepsAHeap = true;
#endif

bool KernelGivesLargePagesOnRequest() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(setting, line) && line.find("[madvise]") != std::string::npos;
}

struct HeapRegion {
    std::uintptr_t size = 0;
    bool askingForLargePages = false;
};

// In the order of their addresses.
std::vector<HeapRegion> HeapRegions() {
    std::ifstream regions("/proc/self/smaps");
    std::vector<HeapRegion> heap;
    bool inHeap = false;
    for (std::string line; std::getline(regions, line);) {
        if (line.find('-') < line.find(' ') && line.find(':') > line.find(' ')) {
            inHeap = line.ends_with("[heap]");
            const std::size_t dash = line.find('-');
            if (inHeap)
                heap.push_back({std::stoull(line.substr(dash + 1), nullptr, 16) - std::stoull(line, nullptr, 16)});
        } else if (inHeap && line.starts_with("VmFlags:")) {
            heap.back().askingForLargePages = line.find(" hg") != std::string::npos;
        }
    }
    return heap;
}

bool HeapAskedForLargePages() {
    return std::ranges::any_of(HeapRegions(), [](const HeapRegion& region) { return region.askingForLargePages; });
}

TEST(HeapPages, TheHeapAsksForLargePagesWhereTheKernelGivesThemOnRequest) {
    BackHeapWithLargePages();
    if (!AllocatorKeepsAHeap) GTEST_SKIP() << "the sanitizer's allocator keeps no heap of its own";
    if (!KernelGivesLargePagesOnRequest()) GTEST_SKIP() << "this kernel gives large pages to all or none";
    EXPECT_TRUE(HeapAskedForLargePages());
    BackHeapWithLargePages();  // once is enough, and a second call changes nothing
    EXPECT_TRUE(HeapAskedForLargePages());
}

// A start, an open or a plot of a plan of usual size writes its memory once, so the heap's first part stays in small
// pages, which cost less to make.
TEST(HeapPages, TheFirstPartOfTheHeapStaysInSmallPages) {
    BackHeapWithLargePages();
    if (!AllocatorKeepsAHeap) GTEST_SKIP() << "the sanitizer's allocator keeps no heap of its own";
    if (!KernelGivesLargePagesOnRequest()) GTEST_SKIP() << "this kernel gives large pages to all or none";
    const std::vector<HeapRegion> heap = HeapRegions();
    ASSERT_FALSE(heap.empty());
    EXPECT_FALSE(heap.front().askingForLargePages);
    EXPECT_GE(heap.front().size, HeapPartInSmallPages);
}

// The pages are made where nothing was written, and what was written stays: pages written before, which the thread
// passes over, at either end and in a run of two among the others, and one written while the thread goes over them.
TEST(HeapPages, PagesFaultedInAsideAreMadeAndKeepWhatTheyHold) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), pages = 64;
    void* mapped = mmap(nullptr, pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* bytes = static_cast<unsigned char*>(mapped);
    const std::size_t writtenBefore[] = {0 * page + 1, 3 * page + 5, 4 * page + 9, (pages - 1) * page + 2};
    for (const std::size_t at : writtenBefore) bytes[at] = 0x5A;
    std::future<void> faulting = FaultInAside(reinterpret_cast<std::uintptr_t>(bytes), pages * page);
    bytes[40 * page + 7] = 0xA5;
    faulting.wait();

    std::vector<unsigned char> resident(pages);
    ASSERT_EQ(mincore(mapped, pages * page, resident.data()), 0);
    EXPECT_TRUE(std::ranges::all_of(resident, [](unsigned char flags) { return (flags & 1) != 0; }));
    for (const std::size_t at : writtenBefore) EXPECT_EQ(bytes[at], 0x5A);
    EXPECT_EQ(bytes[40 * page + 7], 0xA5);
    EXPECT_EQ(std::count(bytes, bytes + pages * page, 0), pages * page - std::size(writtenBefore) - 1);
    munmap(mapped, pages * page);
}

// The top block of the heap, from which it gives out what its free blocks cannot.
std::pair<std::uintptr_t, std::size_t> HeapTop() {
    const std::size_t top = mallinfo2().keepcost;
    return {reinterpret_cast<std::uintptr_t>(sbrk(0)) - top, top};
}

std::size_t ResidentPages(std::uintptr_t from, std::size_t bytes) {
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (from + page - 1) & ~(page - 1), last = (from + bytes) & ~(page - 1);
    std::vector<unsigned char> resident((last - first) / page);
    if (mincore(reinterpret_cast<void*>(first), last - first, resident.data()) != 0) return 0;
    return static_cast<std::size_t>(
        std::ranges::count_if(resident, [](unsigned char flags) { return (flags & 1) != 0; }));
}

// What a thread about to write fresh memory asks for is made where the heap will give it out.
TEST(HeapPages, TheHeapsTopIsFaultedInAside) {
    BackHeapWithLargePages();
    if (!AllocatorKeepsAHeap) GTEST_SKIP() << "the sanitizer's allocator keeps no heap of its own";
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), asked = std::size_t{4} << 20;
    const auto [from, top] = HeapTop();
    ASSERT_GT(top, asked + page);
    FaultInHeapTopAside(asked).wait();
    EXPECT_GE(ResidentPages(from, asked), asked / page - 1);
}

}  // namespace
}  // namespace zk
