// The options of platform/leak_check.h, which the entry of every test program includes.
#include <dlfcn.h>

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" void* __tls_get_addr(void* index);

namespace zk {
namespace {

#if defined(__SANITIZE_ADDRESS__)

// What a library's code hands the C library to find its thread-local block, which the C library makes on first use.
struct ThreadLocalIndex {
    unsigned long module = 0;
    unsigned long offset = 0;
};

constexpr std::uintptr_t Page = 4096;
constexpr std::size_t SpellingBlockBytes = 16;  // the spelling library's thread-local variables

// The spelling library's block of this thread, made 16 bytes into a page: small allocations come from consecutive
// slots, so the allocations before it are taken until the next slot starts there. Null where it could not be placed.
void* SpellingBlockAtTheStartOfAPage(std::size_t module) {
    std::vector<void*> taken;
    taken.reserve(1 << 16);
    void* block = nullptr;
    for (std::size_t count = 0; count < taken.capacity() && !block; ++count) {
        taken.push_back(std::malloc(SpellingBlockBytes));
        if (taken.size() < 2) continue;
        const auto last = reinterpret_cast<std::uintptr_t>(taken.back());
        const auto before = reinterpret_cast<std::uintptr_t>(taken[taken.size() - 2]);
        if ((last + (last - before)) % Page != 16) continue;
        ThreadLocalIndex index{module, 0};
        block = __tls_get_addr(&index);
        if (reinterpret_cast<std::uintptr_t>(block) % Page != 16) return nullptr;
    }
    for (void* allocation : taken) std::free(allocation);
    return block;
}

// The leak check at the end of a run reads the thread-local blocks of the libraries loaded at run time; one that
// starts 16 bytes into a page, as the spelling library's can, is read as any other, rather than crashing the check.
TEST(LeakCheckDeathTest, ReadsAThreadLocalBlockThatStartsJustIntoAPage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a process of its own, whose thread has no such block yet
    EXPECT_EXIT(
        {
            void* library = dlopen("libhunspell-1.7.so.0", RTLD_NOW | RTLD_LOCAL);
            std::size_t module = 0;
            if (!library || dlinfo(library, RTLD_DI_TLS_MODID, &module) != 0 || module == 0) std::_Exit(2);
            if (!SpellingBlockAtTheStartOfAPage(module)) std::_Exit(3);
            std::exit(0);  // with the check
        },
        testing::ExitedWithCode(0), "");
}

#else

TEST(LeakCheckDeathTest, ReadsAThreadLocalBlockThatStartsJustIntoAPage) {
    GTEST_SKIP() << "only a build under the address sanitizer checks for leaks";
}

#endif

}  // namespace
}  // namespace zk
