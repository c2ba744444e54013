// Backing the heap with the processor's large pages, where the kernel gives them on request.
#pragma once

#include <cstddef>

namespace zk {

// The part of the heap that stays in small pages: all that a start, or an open and a plot of a plan of usual size,
// writes. Such a run writes most of its pages once and ends, while a fresh large page costs 4 to 7 ms to clear where
// the host of a virtual machine has taken it back, against 1 to 1.7 ms for the same memory in small pages, and a busy
// machine compacts its memory to find one. Opening a 50,000-entity DXF plan and plotting it to PDF, as a whole run,
// by turns: beside a build on 12 cores, 449 ms with the whole heap in large pages against 344 ms with this much in
// small ones (kernel time 90 ms against 49, the median of 31 runs); beside a load that also churns 2 GB of memory,
// 593 ms against 446 (kernel time 187 against 72); where large pages came cheap, 153 against 180 ms. A heap that grows
// beyond this holds a large drawing, whose walks gain from the fewer look-ups that large pages need.
inline constexpr std::size_t HeapPartInSmallPages = std::size_t{64} << 20;

// Asks the kernel to back the main heap beyond HeapPartInSmallPages with 2 MB pages rather than 4 KB ones, so that a
// large drawing costs a few hundred page faults rather than tens of thousands, each of which takes microseconds on a
// virtual machine, and its walks fewer look-ups of where its pages are. Best called before anything of size is
// allocated; later calls do nothing. Does nothing where the kernel has no large pages, or gives them to every program
// anyway.
void BackHeapWithLargePages();

}  // namespace zk
