#pragma once

#include <cstdint>

namespace morvane {

// Signed 32-bit arithmetic on offsets and counts from the input files. A
// result outside the 32-bit range throws OverflowError; `what` names the
// quantity for the message ("block start", "section offset", ...).
int32_t CheckedAdd(int32_t a, int32_t b, const char* what);
int32_t CheckedSub(int32_t a, int32_t b, const char* what);
int32_t CheckedMul(int32_t a, int32_t b, const char* what);

}  // namespace morvane
