#pragma once

#include <cstdint>

namespace morvane {

class ForwardReader;

// Signed 32-bit arithmetic on offsets and counts from the input files. A
// result outside the 32-bit range throws OverflowError; `what` names the
// quantity for the message ("block start", "section offset", ...), and
// `input`, when given, is the file whose fields are being added, named in
// the message with its position.
int32_t CheckedAdd(int32_t a, int32_t b, const char* what, const ForwardReader* input = nullptr);
int32_t CheckedSub(int32_t a, int32_t b, const char* what, const ForwardReader* input = nullptr);
int32_t CheckedMul(int32_t a, int32_t b, const char* what, const ForwardReader* input = nullptr);

}  // namespace morvane
