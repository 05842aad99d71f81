// SPDX-License-Identifier: GPL-3.0-or-later
// A reply from the X server, owned: xcb hands each reply over to be freed with free().
#pragma once

#include <cstdlib>
#include <memory>

struct FreeXcbReply {
    void operator()(void* reply) const { std::free(reply); }
};

template <class Reply>
using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;
