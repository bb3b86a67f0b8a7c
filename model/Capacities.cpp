/*
 * Builds the error for an index beyond a table's capacity, with the input's place at the front of
 * the message.
 */
#include "model/Capacities.h"

#include "model/ForwardReader.h"

namespace morvane {

void ThrowTableRange(const char* table, int32_t index, int32_t capacity, const ErrorPlace& place) {
  throw RangeError(DescribePlace(place) + ": " + table + ": index " + std::to_string(index) +
                       " is outside its capacity of " + std::to_string(capacity),
                   place);
}

}  // namespace morvane
