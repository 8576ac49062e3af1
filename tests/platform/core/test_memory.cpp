#include "platform/core/Memory.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>

// A block the size of a large list's lines comes from the heap and, freed,
// stays there for the next list instead of going back to the system.
TEST(MemoriaListe, ALargeBlockComesFromTheHeapAndStaysForTheNextList)
{
    ASSERT_TRUE(platform::keepListMemory());
    constexpr size_t kBlocco = size_t(64) << 20;
    const size_t mappatiPrima = mallinfo2().hblkhd;
    char *volatile p = static_cast<char *>(std::malloc(kBlocco));
    ASSERT_NE(p, nullptr);
    std::memset(p, 1, kBlocco);
    EXPECT_EQ(mallinfo2().hblkhd, mappatiPrima) << "the block was mapped apart from the heap";
    std::free(p);
    EXPECT_GE(mallinfo2().fordblks, kBlocco) << "the freed block went back to the system";
}
#endif
