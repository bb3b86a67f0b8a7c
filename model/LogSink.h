#pragma once

#include <functional>
#include <string>

namespace morvane {

// Receives every log line as it is written, in order.
using LogSink = std::function<void(const std::string& line)>;

}  // namespace morvane
