/*
 * Reports a failed 32-bit operation with both operands spelled out.
 */
#include "model/CheckedMath.h"

#include <string>

#include "model/Errors.h"
#include "model/ForwardReader.h"

namespace morvane {

void ThrowOverflow(const char* what, int32_t a, char op, int32_t b, const ForwardReader* input) {
  const std::string message = std::string(what) + ": " + std::to_string(a) + " " + op + " " +
                        std::to_string(b) + " does not fit in a signed 32-bit integer";
  // Without a reader the error names no input, so its Place() stays null.
  if (input == nullptr) throw OverflowError(message);
  throw OverflowError(input->Where() + ": " + message, input->Place());
}

}  // namespace morvane
