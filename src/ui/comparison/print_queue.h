#pragma once
// The print system asked through libcups directly. Each call waits for as
// long as the server takes to answer, which for a server that hangs is
// minutes: they are made on threads of their own. libcups keeps its
// connection and its last error per thread, so threads do not share them.
// With no libcups to open, there is no queue.
#include <string>
#include <vector>

namespace ui {

// The print queues there are, as Qt names them: "printer" or "printer/instance".
std::vector<std::string> PrintQueues();

}  // namespace ui
