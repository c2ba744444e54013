// Between the program and its web module, which is built on its own and loaded at the first question. The two meet
// through this one C function, so that neither needs the other's classes.
#pragma once

#include <cstddef>

extern "C" {

// Called once on the event loop of the thread that asked: `error` is null when `text` holds the answer.
using ZkWebAnswered = void (*)(void* context, const char* error, const char* text, std::size_t size);

// The module's entry point, given a percent-encoded address. It keeps no pointer to `address` after it returns; the
// error is UTF-8.
using ZkFetchWebTextEntry = void (*)(const char* address, std::size_t most, ZkWebAnswered answered, void* context);
inline constexpr const char* ZkFetchWebTextEntryName = "ZkFetchWebText";
}
