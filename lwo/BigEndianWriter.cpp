#include "lwo/BigEndianWriter.h"

#include <string>

#include "model/Errors.h"
#include "model/FileAccess.h"

namespace morvane {

void ThrowLwoRange(const std::filesystem::path& file, const char* encoding, int64_t value) {
  throw RangeError(PathText(file) + ": " + std::to_string(value) + " does not fit an LWO2 " +
                   encoding);
}

}  // namespace morvane
