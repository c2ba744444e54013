// What the leak check of a build under the address sanitizer is told before it starts. Included by the file that holds
// a program's `main`, and by no other, since it defines a function that the sanitizer's runtime looks for by name.
#pragma once

#if defined(__SANITIZE_ADDRESS__)

// The leak check looks through each thread's thread-local blocks of the libraries loaded with dlopen (the spelling
// library's among them), and the runtime of this compiler works out where such a block ends from how it lies: one that
// starts 16 bytes into a page it takes for a block of an old C library, which keeps the block's start and size in the
// 16 bytes before it. Under the sanitizer those bytes are the sanitizer's own header of an allocation, so the range
// that it reads is nonsense, and the check crashes as it reads it. Whether a block starts there is the chance of the
// heap's layout: any change to what a run allocates before it can move one there. Without the runtime's tracking of
// those blocks the check still reads them, since it takes what the dynamic linker allocates, those blocks among them,
// as reachable, and follows what they point to.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
