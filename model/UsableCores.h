#pragma once

namespace morvane {

// The processor cores this process may run on, at least 1: on Linux those
// of its affinity (taskset, a container's cpuset), elsewhere the machine's.
unsigned UsableCores();

}  // namespace morvane
