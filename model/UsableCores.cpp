#include "model/UsableCores.h"

#include <algorithm>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace morvane {

unsigned UsableCores() {
#ifdef __linux__
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) {
    return std::max(static_cast<unsigned>(CPU_COUNT(&cores)), 1u);
  }
#endif
  return std::max(std::thread::hardware_concurrency(), 1u);
}

}  // namespace morvane
