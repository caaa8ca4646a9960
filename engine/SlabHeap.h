// SlabHeap keeps the small objects a frame walks (actions, nodes) close together. It hands out
// memory from 16 KiB slabs in the order asked for, so an action and its members, made one after
// another, share cache lines and pages instead of lying wherever the general heap had a hole.
// A slab counts its live objects and is reused once they are all gone; nothing is moved.
//
// It serves the main thread only (where the scene tree lives). Bigger objects, and every
// object in a sanitizer build (so use-after-free is still caught), go to the general heap.
#pragma once

#include <cstddef>

namespace engine {

class SlabHeap {
public:
    static void* allocate(size_t bytes);
    // `bytes` is the size given to allocate (sized delete passes it).
    static void release(void* p, size_t bytes);
    // Slabs holding at least one live object, for tests and figures.
    static size_t slabsInUse();
    // False in sanitizer builds, where everything goes to the general heap.
    static bool active();
};

// Mix-in for a class whose objects should come from the slabs (derived classes included).
#define ENGINE_SLAB_ALLOCATED                                                                \
    static void* operator new(size_t bytes) { return ::engine::SlabHeap::allocate(bytes); } \
    static void operator delete(void* p, size_t bytes) { ::engine::SlabHeap::release(p, bytes); }

}  // namespace engine
