// The end of a run, once an orderly exit has done its part.
#pragma once

namespace zk {

// Builds that look for leaks take every process apart at its end.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool LookingForLeaks = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
inline constexpr bool LookingForLeaks = true;
#else
inline constexpr bool LookingForLeaks = false;
#endif
#else
inline constexpr bool LookingForLeaks = false;
#endif

// Ends the process with `exitCode`, with its output written, but without taking its windows and memory apart, which
// the system does faster. Call it when the settings are saved, the drawings closed and their files gone, and the
// instance's socket removed. It returns, for the usual teardown, where that still does something: while a drawing is
// open, while the program holds the clipboard (the desktop takes that over as the application object goes), and
// where `LookingForLeaks`.
void EndProcessQuickly(int exitCode);

}  // namespace zk
