// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: a failed property stops the run loudly, and a
// small reader takes typed values off the front of the input.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

// The arguments after the condition start with a printf format and are evaluated only on failure.
#define FUZZ_CHECK(condition, ...)                                                         \
  do {                                                                                     \
    if (!(condition)) {                                                                    \
      std::fprintf(stderr, "%s:%d: check failed: %s\n  ", __FILE__, __LINE__, #condition); \
      std::fprintf(stderr, __VA_ARGS__);                                                   \
      std::fprintf(stderr, "\n");                                                          \
      std::abort();                                                                        \
    }                                                                                      \
  } while (false)

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }
  template <typename T>
  T Raw() {
    // Zeroed first, since a short input fills only the leading bytes: three left for an eight-byte
    // double leave five at zero.
    T value{};
    const std::size_t n = std::min(sizeof value, rest_.size());
    std::memcpy(&value, rest_.data(), n);
    rest_.remove_prefix(n);
    return value;
  }
  // Up to the next NUL (dropped), or everything left.
  std::string_view Text() {
    const auto end = rest_.find('\0');
    const std::string_view text = rest_.substr(0, end);
    // Without a NUL, end + 1 would wrap to 0 and drop nothing, so that case takes the whole size.
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return text;
  }
  std::string_view Rest() { return std::exchange(rest_, {}); }

 private:
  // Borrowed, not copied: the input buffer must outlive this and the views handed out.
  std::string_view rest_;
};
