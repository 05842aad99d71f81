// SPDX-License-Identifier: GPL-3.0-or-later
// A program for the leak check to judge: it keeps heap blocks only in a loaded library's thread-local variable, on
// its main thread and on a thread still running when it ends, and with "lose" it also loses a block of its own.
//   leak_check_probe KEEPER_LIBRARY [lose]
#include <dlfcn.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string_view>
#include <thread>

namespace {

constexpr std::size_t KeptBlockSize = 64;
constexpr std::size_t LostBlockSize = 48;

using KeepBlock = void (*)(std::size_t);

// The thread's first small allocation is the library's TLS block, at the start of a fresh batch of the
// allocator's cache and so 16 bytes into a page: where the leak checker once took a chunk header for its size.
void keepOnThreadThatOutlivesMain(KeepBlock keepBlock)
{
    std::promise<void> kept;
    auto keptThere = kept.get_future();
    std::thread([keepBlock, kept = std::move(kept)]() mutable {
        keepBlock(KeptBlockSize);
        kept.set_value();
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }).detach();
    keptThere.wait();
}

// Volatile, so that the allocation and the loss of its only reference both happen.
void *volatile lostBlock = nullptr;

void loseBlock()
{
    lostBlock = std::malloc(LostBlockSize);
    lostBlock = nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: leak_check_probe KEEPER_LIBRARY [lose]\n");
        return 2;
    }
    void *keeper = dlopen(argv[1], RTLD_NOW);
    if (!keeper) {
        std::fprintf(stderr, "leak_check_probe: %s\n", dlerror());
        return 2;
    }
    auto keepBlock = reinterpret_cast<KeepBlock>(dlsym(keeper, "keepBlock"));
    keepBlock(KeptBlockSize);
    keepOnThreadThatOutlivesMain(keepBlock);
    if (argc > 2 && std::string_view(argv[2]) == "lose")
        loseBlock();
    return 0;
}
