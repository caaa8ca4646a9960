// The slab heap hands out small objects one after another, puts objects of two cache lines or
// more at the start of a line, sends big ones to the general heap and gives a slab back once
// its last object is gone.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "SlabHeap.h"

using engine::SlabHeap;

namespace {

uintptr_t address(void* p) { return reinterpret_cast<uintptr_t>(p); }

TEST(SlabHeapTest, SmallObjectsLieSideBySideAndLargeOnesStartALine) {
    if (!SlabHeap::active()) GTEST_SKIP() << "sanitizer build: the general heap serves";
    void* a = SlabHeap::allocate(40);
    void* b = SlabHeap::allocate(40);
    void* big = SlabHeap::allocate(200);
    void* c = SlabHeap::allocate(40);
    if (address(b) > address(a)) {  // not at a slab's end
        EXPECT_EQ(address(b) - address(a), 48u);  // 40 rounded up to 16
    }
    EXPECT_EQ(address(big) % 64, 0u);
    if (address(c) > address(big)) {
        EXPECT_EQ(address(c) - address(big), 208u);
    }
    for (void* p : {a, b, c}) SlabHeap::release(p, 40);
    SlabHeap::release(big, 200);
}

TEST(SlabHeapTest, SlabsComeBackOnceTheirObjectsAreGone) {
    if (!SlabHeap::active()) GTEST_SKIP() << "sanitizer build: the general heap serves";
    const size_t before = SlabHeap::slabsInUse();
    std::vector<void*> many;
    for (int i = 0; i < 2000; ++i) many.push_back(SlabHeap::allocate(96));  // about 12 slabs
    EXPECT_GE(SlabHeap::slabsInUse(), before + 10);
    for (void* p : many) SlabHeap::release(p, 96);
    EXPECT_LE(SlabHeap::slabsInUse(), before + 1);  // the slab in use stays
}

TEST(SlabHeapTest, BigObjectsGoToTheGeneralHeap) {
    const size_t before = SlabHeap::slabsInUse();
    void* big = SlabHeap::allocate(4096);
    EXPECT_EQ(SlabHeap::slabsInUse(), before);
    SlabHeap::release(big, 4096);  // a sanitizer build checks it is freed as it came
}

}  // namespace
