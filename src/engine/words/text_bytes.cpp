// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/words/text_bytes.h"

namespace engine {
namespace {

constexpr std::string_view kLeftOut = "…";

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 sequence starting at `at`, or 0 when it is not one
// (overlong forms, surrogates and code points past U+10FFFF are not).
std::size_t SequenceAt(std::string_view bytes, std::size_t at) {
  // The cast matters because char may be signed, and bytes from 0x80 up would then compare as
  // negative. The caller must pass a position inside the text.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  // 0xC0 and 0xC1 are left out because they could only start overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would be a
    // surrogate. The four-byte limits below likewise shut out overlong forms and values past
    // U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length test comes first so that a sequence cut off by the end of the text is refused
  // before its second byte is read.
  if (at + length > bytes.size() || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(byte(i))) return 0;
  }
  return length;
}

// A NUL in every other byte of the first few: ASCII text in UTF-16.
bool LooksLikeUtf16(std::string_view bytes) {
  constexpr std::size_t kLooked = 64;
  const std::string_view start = bytes.substr(0, kLooked);
  // With a single byte the odd pass would have nothing to check and would report UTF-16.
  if (start.size() < 2) return false;
  // "A\0B\0" matches on the odd positions and "\0A\0B" on the even ones, so both byte orders are
  // found.
  for (std::size_t parity : {0, 1}) {
    bool every = true;
    for (std::size_t i = parity; i < start.size() && every; i += 2) every = start[i] == '\0';
    if (every) return true;
  }
  return false;
}

}  // namespace

std::optional<TextFault> TextFaultOf(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || LooksLikeUtf16(bytes)) {
    return TextFault::Utf16;
  }
  // Needs its own search because SequenceAt accepts NUL as a one-byte character. It follows the
  // UTF-16 test, since such text holds NULs as well.
  if (bytes.find('\0') != std::string_view::npos) return TextFault::Nul;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = SequenceAt(bytes, at);
    if (length == 0) return TextFault::NotUtf8;
    at += length;
  }
  return std::nullopt;
}

std::string Shortened(std::string_view text, std::size_t most) {
  const std::size_t lineEnd = text.find_first_of("\r\n");
  const bool cut = lineEnd != std::string_view::npos;
  std::string_view line = text.substr(0, lineEnd);
  std::size_t at = 0;
  for (std::size_t characters = 0; at < line.size() && characters < most; ++characters) {
    const std::size_t length = SequenceAt(line, at);
    // A byte that starts no valid sequence counts as one character, so the loop still moves
    // forward on broken text.
    at += length == 0 ? 1 : length;
  }
  // A line break counts as something left out even when the first line fits: "ab\ncd" with most 5
  // gives "ab…". The mark comes on top of the limit.
  if (!cut && at >= line.size()) return std::string(line);
  return std::string(line.substr(0, at)) + std::string(kLeftOut);
}

}  // namespace engine
