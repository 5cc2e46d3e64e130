#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "desktop/Gl.h"

namespace bc::desktop {

// Fills the bound buffer with this frame's data, orphaning the last
// frame's so the driver need not wait for it. The data goes in pieces
// small enough for a threaded GL (Mesa's glthread) to queue them with the
// commands: a larger upload would make the game's thread wait for the GL
// thread to catch up, several times a frame.
inline void streamUpload(GLenum target, const void* data, std::size_t bytes) {
    constexpr std::size_t kPiece = 4096;
    glBufferData(target, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
    const auto* from = static_cast<const std::uint8_t*>(data);
    for (std::size_t at = 0; at < bytes; at += kPiece)
        glBufferSubData(target, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(std::min(kPiece, bytes - at)), from + at);
}

}  // namespace bc::desktop
