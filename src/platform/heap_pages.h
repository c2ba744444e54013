// Backing the heap with the processor's large pages, where the kernel gives them on request, and faulting in ahead the
// part of it that a start writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <future>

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

// What a start writes of the heap until its first picture where the window's picture is kept in the heap, as without a
// display: 5.3 MB, 4.2 MB of which is that picture at 1366 by 768 pixels, and a little to spare, since a page made
// ahead that the start never writes still costs it 2 microseconds of processor time. On a desktop, which shares the
// picture with the program, the start writes 2.1 MB, and the rest is written by the first drawing that opens.
inline constexpr std::size_t HeapPartOfAStart = std::size_t{11} << 19;  // 5.5 MB

// Has the kernel make the pages of [from, from + bytes) on a thread of its own, as if they had been written, but
// without writing them: what they hold stays as it is, whoever writes them meanwhile. Where the kernel cannot, or no
// thread can be started, the pages are made as they are first written, as before. The future is ready once all are.
std::future<void> FaultInAside(std::uintptr_t from, std::size_t bytes);

// FaultInAside for the first bytes of the main heap's top block, where the heap gives out what its free blocks cannot:
// for a thread about to write that much fresh memory. Where the top block holds less, as much as it holds. Does nothing
// for less than a megabyte, since starting the thread costs 15 microseconds or more, what ten fresh pages would. The
// future is ready once all are made.
std::future<void> FaultInHeapTopAside(std::size_t bytes);

// FaultInAside for the first HeapPartOfAStart of the heap that BackHeapWithLargePages grew ahead of its use, so that
// the start does not stop for each page that it writes: making a page costs 2 to 3 microseconds on a virtual machine,
// which a start of 1,370 fresh heap pages pays 4 ms for. The thread that read the installed fonts does it once it has,
// where it is still there, rather than a thread of its own. Does nothing where the heap did not grow ahead.
void FaultInStartHeapAside();

}  // namespace zk
