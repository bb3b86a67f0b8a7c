/*
 * Formats the errors that the header's inline range and overrun checks throw, naming the file.
 */
#include "lwo/BigEndianWriter.h"

#include <string>

#include "model/Errors.h"
#include "model/FileAccess.h"

namespace morvane {

void ThrowLwoRange(const std::filesystem::path& file, const char* encoding, int64_t value) {
  throw RangeError(PathText(file) + ": " + std::to_string(value) + " does not fit an LWO2 " +
                   encoding);
}

// Claim calls this before moving at_, so end_ - at_ is still the room before the failed write.
void ClaimedBytes::ThrowOverrun(std::size_t count) const {
  throw Error(PathText(path_) + ": " + std::to_string(count) + " more bytes written where " +
              std::to_string(end_ - at_) + " of the " + std::to_string(end_ - start_) +
              " claimed are left");
}

}  // namespace morvane
