/*
 * Builds the message for a failed table index and throws it as a RangeError.
 */
#include "model/Table.h"

#include "model/Errors.h"
#include "model/ForwardReader.h"

namespace morvane {

void ThrowTableRange(const char* table, int32_t index, int32_t capacity,
                     const ForwardReader* input) {
  const std::string message = std::string(table) + ": index " + std::to_string(index) +
                        " is outside its capacity of " + std::to_string(capacity);
  // Without a reader there is no file position to put before the message or attach to the error.
  if (input == nullptr) throw RangeError(message);
  throw RangeError(input->Where() + ": " + message, input->Place());
}

}  // namespace morvane
