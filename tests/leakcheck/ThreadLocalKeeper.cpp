// SPDX-License-Identifier: GPL-3.0-or-later
// A library loaded at run time whose thread-local variable holds the only reference to a block of the heap.
#include <cstddef>
#include <cstdlib>

// Visible, so that no compiler drops a store nothing in this library reads back.
extern "C" {
thread_local void *keptBlock = nullptr;

void keepBlock(std::size_t size)
{
    keptBlock = std::malloc(size);
}
}
