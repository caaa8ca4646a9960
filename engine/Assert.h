// MG_ASSERT(cond) checks what only a bug can break: an index into a balance table, a weapon
// id, a child that set-up always adds. A failed check prints the file, the line and the
// condition and aborts. It is active in debug builds (no NDEBUG) and in the sanitizer build
// (MG_ASSERTS_ON, set by CMake), and compiles to nothing in release. Values read from files
// are data, not bugs: they are checked and mended where they are read, never asserted.
#pragma once

#if !defined(NDEBUG) || defined(MG_ASSERTS_ON)
#define MG_ASSERTS_ACTIVE 1
#else
#define MG_ASSERTS_ACTIVE 0
#endif

namespace engine {

inline constexpr bool kAssertsActive = MG_ASSERTS_ACTIVE;

// Prints "file:line: MG_ASSERT(condition) failed" to stderr and aborts.
[[noreturn]] void assertFailed(const char* condition, const char* file, int line);

}  // namespace engine

#if MG_ASSERTS_ACTIVE
#define MG_ASSERT(cond) ((cond) ? static_cast<void>(0) : ::engine::assertFailed(#cond, __FILE__, __LINE__))
#else
// Unevaluated, so a name used only in a check still counts as used.
#define MG_ASSERT(cond) static_cast<void>(sizeof(!(cond)))
#endif
