#pragma once

#include <cstdint>

namespace morvane {

class ForwardReader;

// Throws the OverflowError of `a op b`; out of line, as it is never taken on
// good input.
[[noreturn]] void ThrowOverflow(const char* what, int32_t a, char op, int32_t b,
                                const ForwardReader* input);

// Signed 32-bit arithmetic on offsets and counts from the input files. A
// result outside the 32-bit range throws OverflowError; `what` names the
// quantity for the message ("block start", "section offset", ...), and
// `input`, when given, is the file whose fields are being added, named in
// the message with its position. Inline: every vertex and polygon goes
// through them.
inline int32_t CheckedAdd(int32_t a, int32_t b, const char* what,
                          const ForwardReader* input = nullptr) {
  int32_t result = 0;
  if (__builtin_add_overflow(a, b, &result)) [[unlikely]] ThrowOverflow(what, a, '+', b, input);
  return result;
}

inline int32_t CheckedSub(int32_t a, int32_t b, const char* what,
                          const ForwardReader* input = nullptr) {
  int32_t result = 0;
  if (__builtin_sub_overflow(a, b, &result)) [[unlikely]] ThrowOverflow(what, a, '-', b, input);
  return result;
}

inline int32_t CheckedMul(int32_t a, int32_t b, const char* what,
                          const ForwardReader* input = nullptr) {
  int32_t result = 0;
  if (__builtin_mul_overflow(a, b, &result)) [[unlikely]] ThrowOverflow(what, a, '*', b, input);
  return result;
}

}  // namespace morvane
