#pragma once

#include <functional>
#include <string>

namespace morvane {

// Receives every log line as it is written, in order.
using LogSink = std::function<void(const std::string& line)>;

// Receives what a conversion tells its user beyond the log, whose lines
// stay as they are: the front ends show notices apart (the command line on
// standard error, after the track's name).
using NoticeSink = std::function<void(const std::string& notice)>;

}  // namespace morvane
