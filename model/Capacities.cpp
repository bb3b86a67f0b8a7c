#include "model/Capacities.h"

#include "model/Errors.h"

namespace morvane {

void ThrowTableRange(const char* table, int32_t index, int32_t capacity, const std::string& where) {
  std::string message = std::string(table) + ": index " + std::to_string(index) +
                        " is outside its capacity of " + std::to_string(capacity);
  if (!where.empty()) message = where + ": " + message;
  throw RangeError(message);
}

}  // namespace morvane
