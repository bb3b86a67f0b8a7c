#include "model/CheckedMath.h"

#include <string>

#include "model/Errors.h"
#include "model/ForwardReader.h"

namespace morvane {
namespace {

[[noreturn]] void ThrowOverflow(const char* what, int32_t a, char op, int32_t b,
                                const ForwardReader* input) {
  std::string message = std::string(what) + ": " + std::to_string(a) + " " + op + " " +
                        std::to_string(b) + " does not fit in a signed 32-bit integer";
  if (input != nullptr) message = input->Where() + ": " + message;
  throw OverflowError(message);
}

}  // namespace

int32_t CheckedAdd(int32_t a, int32_t b, const char* what, const ForwardReader* input) {
  int32_t result = 0;
  if (__builtin_add_overflow(a, b, &result)) ThrowOverflow(what, a, '+', b, input);
  return result;
}

int32_t CheckedSub(int32_t a, int32_t b, const char* what, const ForwardReader* input) {
  int32_t result = 0;
  if (__builtin_sub_overflow(a, b, &result)) ThrowOverflow(what, a, '-', b, input);
  return result;
}

int32_t CheckedMul(int32_t a, int32_t b, const char* what, const ForwardReader* input) {
  int32_t result = 0;
  if (__builtin_mul_overflow(a, b, &result)) ThrowOverflow(what, a, '*', b, input);
  return result;
}

}  // namespace morvane
