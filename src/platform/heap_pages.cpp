#include "platform/heap_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/threads.h"
#include "platform/font_outlines.h"

namespace zk {
namespace {

constexpr std::uintptr_t LargePage = std::uintptr_t{2} << 20;
// How far the heap grows ahead of its use: address space, which costs nothing until it is written to. The heap also
// keeps as much when it gives memory back, so that it never gives back the part that asked for large pages.
constexpr int Reserve = 256 << 20;
// A block small enough to come from the heap rather than from a mapping of its own.
constexpr std::size_t Nudge = 64 << 10;
constexpr std::size_t MostNudges = 64;

// "always [madvise] never": the kernel gives large pages to a region that asks for them.
bool LargePagesOnRequest() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(setting, line) && line.find("[madvise]") != std::string::npos;
}

std::uintptr_t HeapEnd() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

// What BackHeapWithLargePages grew the heap by: nothing where it did not.
struct GrownHeap {
    std::uintptr_t start = 0, end = 0;
};
GrownHeap grownHeap;

// A thread that maps memory meanwhile waits for the call in progress to end, which this many bytes bound.
constexpr std::size_t FaultInStep = 16 << 10;

}  // namespace

void BackHeapWithLargePages() {
    static bool asked = false;
    if (std::exchange(asked, true) || !LargePagesOnRequest()) return;
    mallopt(M_TOP_PAD, Reserve);
    // The heap grows by its reserve the next time that it grows at all, which a few small blocks bring about. A heap
    // that cannot grow leaves its end where it is, and the blocks come from mappings of their own.
    const std::uintptr_t start = HeapEnd();
    std::vector<void*> nudges;
    while (HeapEnd() == start && nudges.size() < MostNudges) nudges.push_back(std::malloc(Nudge));
    for (void* nudge : nudges) std::free(nudge);
    const std::uintptr_t from = (start + HeapPartInSmallPages + LargePage - 1) & ~(LargePage - 1), end = HeapEnd();
    // Advice only: where the kernel refuses it, the heap has small pages as before.
    if (end > from) (void)madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE);
    grownHeap = {start, end};
}

namespace {

std::uintptr_t PageBytes() { return static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)); }

// False where the kernel cannot make them, or the heap has since given them back: the work ends then.
bool MakePages(std::uintptr_t first, std::uintptr_t last) {
    for (std::uintptr_t at = first; at < last; at += FaultInStep) {
        if (madvise(reinterpret_cast<void*>(at), std::min<std::uintptr_t>(FaultInStep, last - at),
                    MADV_POPULATE_WRITE) != 0)
            return false;
    }
    return true;
}

// Makes the pages that are not made yet. A drawing opened again finds most of them made by the open before it, which
// the kernel would otherwise walk again page by page, at several times the cost of telling which are made. It is told
// a stretch at a time, so that a thread that maps memory meanwhile waits no longer than for a step of making them.
// Where the kernel cannot tell, each page is made as asked.
void FaultIn(std::uintptr_t first, std::uintptr_t last) {
    constexpr std::uintptr_t ToldAtOnce = std::uintptr_t{2} << 20;
    const std::uintptr_t pageBytes = PageBytes();
    std::vector<unsigned char> made;
    for (std::uintptr_t from = first; from < last;) {
        const std::uintptr_t to = std::min(last, from + ToldAtOnce);
        made.assign((to - from) / pageBytes, 0);
        if (mincore(reinterpret_cast<void*>(from), to - from, made.data()) != 0) made.assign(made.size(), 0);
        const auto isMade = [&](std::size_t page) { return (made[page] & 1) != 0; };
        for (std::size_t page = 0; page < made.size();) {
            if (isMade(page)) {
                ++page;
                continue;
            }
            std::size_t end = page + 1;
            while (end < made.size() && !isMade(end)) ++end;
            if (!MakePages(from + page * pageBytes, from + end * pageBytes)) return;
            page = end;
        }
        from = to;
    }
}

std::future<void> Done() {
    std::promise<void> none;
    none.set_value();
    return none.get_future();
}

std::pair<std::uintptr_t, std::uintptr_t> PagesOf(std::uintptr_t from, std::size_t bytes) {
    const std::uintptr_t pageSize = PageBytes();
    return {(from + pageSize - 1) & ~(pageSize - 1), (from + bytes) & ~(pageSize - 1)};
}

}  // namespace

std::future<void> FaultInAside(std::uintptr_t from, std::size_t bytes) {
    const auto [first, last] = PagesOf(from, bytes);
    try {
        return StartAside([first, last] { FaultIn(first, last); });
    } catch (const std::system_error&) {
        return Done();
    }
}

std::future<void> FaultInHeapTopAside(std::size_t bytes) {
    constexpr std::size_t LeastMadeAhead = 1 << 20;
    if (bytes < LeastMadeAhead) return Done();
    // The top block ends where the heap does; what lies beyond it is not the heap's to make.
    const struct mallinfo2 heap = mallinfo2();
    const std::uintptr_t end = HeapEnd();
    if (heap.keepcost == 0 || end < heap.keepcost) return Done();
    return FaultInAside(end - heap.keepcost, std::min(heap.keepcost, bytes));
}

void FaultInStartHeapAside() {
    const GrownHeap grown = std::exchange(grownHeap, {});  // a start has one
    if (grown.end <= grown.start) return;
    const std::size_t bytes = std::min<std::size_t>(HeapPartOfAStart, grown.end - grown.start);
    if (const auto [first, last] = PagesOf(grown.start, bytes); RunAfterFontReading([=] { FaultIn(first, last); }))
        return;
    (void)FaultInAside(grown.start, bytes);
}

}  // namespace zk
