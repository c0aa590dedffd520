// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts with gaps: the engine's sentences and workings are patterns whose
// "{}" take values in turn.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// `pattern` with each "{}" replaced by the next of `values`; a "{}" beyond
// the values stays as it is.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values);

// `items` one after another with `joiner` between each two: "Data 슬림형, Data 라이트".
std::string Joined(const std::vector<std::string>& items, std::string_view joiner);

// The lines that are not empty, one under another: a working whose steps
// do not all apply.
std::string NonEmptyLines(std::initializer_list<std::string> lines);

}  // namespace engine
