// Backing the heap with the processor's large pages, where the kernel gives them on request.
#pragma once

namespace zk {

// Asks the kernel to back the main heap with 2 MB pages rather than 4 KB ones, so that a drawing of many entities
// costs a few hundred page faults rather than tens of thousands, each of which takes microseconds on a virtual machine.
// Best called before anything of size is allocated; later calls do nothing. Does nothing where the kernel has no large
// pages, or gives them to every program anyway.
void BackHeapWithLargePages();

}  // namespace zk
