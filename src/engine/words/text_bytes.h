// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the bytes of a file the user opens are text we can read: UTF-8,
// with no NUL. A file of another kind is refused for what it is, before any
// of it is read as lines.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class TextFault {
  Utf16,    // a UTF-16 byte order mark, or a NUL every other byte
  Nul,      // a NUL byte elsewhere: a binary file
  NotUtf8,  // a byte sequence UTF-8 does not have
};

std::optional<TextFault> TextFaultOf(std::string_view bytes);

// At most the first line of `text`, cut to `most` characters (not bytes)
// with "…" after it when anything was left out: a file's own text as a
// message may quote it.
std::string Shortened(std::string_view text, std::size_t most);

}  // namespace engine
