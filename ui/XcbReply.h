// SPDX-License-Identifier: GPL-3.0-or-later
// A reply from the X server, owned: xcb hands each reply over to be freed with free(). And an atom asked for by name.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

struct FreeXcbReply {
    void operator()(void* reply) const { std::free(reply); }
};

template <class Reply>
using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;

// The atom of that name on the server (made there if it was not yet), or none if the server does not answer.
inline xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}
