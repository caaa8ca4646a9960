#include "SlabHeap.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <thread>
#include <vector>

#include "Assert.h"

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUseSlabs = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUseSlabs = false;
#else
constexpr bool kUseSlabs = true;
#endif
#else
constexpr bool kUseSlabs = true;
#endif

constexpr size_t kSlabBytes = 16 * 1024;   // a slab is aligned to its size: its header is found by masking
constexpr size_t kLargest = 1024;          // bigger objects go to the general heap
constexpr size_t kAlign = alignof(std::max_align_t);
constexpr size_t kLine = 64;
constexpr size_t kSpareSlabs = 8;          // empty slabs kept for reuse rather than freed

struct Slab {
    uint32_t live = 0;  // objects not yet released
    uint32_t used = 0;  // bytes handed out, header included
};
constexpr size_t kHeader = (sizeof(Slab) + kAlign - 1) / kAlign * kAlign;

struct State {
    Slab* current = nullptr;
    std::vector<Slab*> spare;
    size_t inUse = 0;
    std::thread::id owner = std::this_thread::get_id();  // the first thread to ask
};
State& state() {
    static State* s = new State;  // never destroyed: objects may be released during exit
    return *s;
}

Slab* slabOf(void* p) { return reinterpret_cast<Slab*>(reinterpret_cast<uintptr_t>(p) & ~(kSlabBytes - 1)); }

Slab* freshSlab(State& s) {
    Slab* slab;
    if (!s.spare.empty()) {
        slab = s.spare.back();
        s.spare.pop_back();
    } else {
        void* mem = std::aligned_alloc(kSlabBytes, kSlabBytes);
        if (!mem) throw std::bad_alloc();
        slab = new (mem) Slab;
    }
    slab->live = 0;
    slab->used = kHeader;
    ++s.inUse;
    return slab;
}

// A slab whose last object is gone: kept for reuse, or freed when enough are kept.
void retire(State& s, Slab* slab) {
    --s.inUse;
    if (s.spare.size() < kSpareSlabs) s.spare.push_back(slab);
    else std::free(slab);
}

size_t rounded(size_t bytes) { return (bytes + kAlign - 1) / kAlign * kAlign; }

// Where the next object of `need` bytes goes: objects of two lines or more start a cache line,
// so the fields read first (a node's header) share one line.
size_t placeIn(const Slab* slab, size_t need) {
    return need >= 2 * kLine ? (slab->used + kLine - 1) / kLine * kLine : slab->used;
}

}  // namespace

void* SlabHeap::allocate(size_t bytes) {
    if (!kUseSlabs || bytes > kLargest) return ::operator new(bytes);
    State& s = state();
    MG_ASSERT(std::this_thread::get_id() == s.owner);
    const size_t need = rounded(bytes);
    if (!s.current || placeIn(s.current, need) + need > kSlabBytes) {
        Slab* old = s.current;
        s.current = freshSlab(s);
        // The slab left behind is freed by its last release; if it is already empty, now.
        if (old && old->live == 0) retire(s, old);
    }
    Slab* slab = s.current;
    const size_t at = placeIn(slab, need);
    void* p = reinterpret_cast<char*>(slab) + at;
    slab->used = static_cast<uint32_t>(at + need);
    ++slab->live;
    return p;
}

void SlabHeap::release(void* p, size_t bytes) {
    if (!p) return;
    if (!kUseSlabs || bytes > kLargest) {
        ::operator delete(p);
        return;
    }
    State& s = state();
    Slab* slab = slabOf(p);
    MG_ASSERT(slab->live > 0);
    if (--slab->live > 0) return;
    if (slab == s.current) {
        slab->used = kHeader;  // empty: start again from the front, where the lines are warm
        return;
    }
    retire(s, slab);
}

size_t SlabHeap::slabsInUse() { return state().inUse; }

bool SlabHeap::active() { return kUseSlabs; }

}  // namespace engine
