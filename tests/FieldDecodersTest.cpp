/*
 * Checks the 16- and 32-bit field decoders against one table of little-endian byte patterns. Each
 * row gives the unsigned and the signed reading of the same bytes, and the decoders taking single
 * bytes must agree with those taking an array and a position.
 */
#include <gtest/gtest.h>

#include <array>

#include "model/FieldDecoders.h"

namespace morvane {
namespace {

struct Decoding {
  const char* name;
  // 16-bit rows fill the first two bytes; the others are zero and are not decoded.
  std::array<uint8_t, 4> bytes;
  int width;  // 16 or 32
  // 64 bits wide, so that UINT32_MAX fits beside the 16-bit values.
  int64_t unsignedValue;
  int32_t signedValue;
};

TEST(FieldDecoders, DecodeEachExampleAsLittleEndian) {
  const Decoding cases[] = {
      {"FF FF: all ones", {0xFF, 0xFF}, 16, 65535, -1},
      {"00 80: most negative", {0x00, 0x80}, 16, 32768, -32768},
      {"FF 7F: most positive", {0xFF, 0x7F}, 16, 32767, 32767},
      {"34 12: low byte first", {0x34, 0x12}, 16, 0x1234, 0x1234},
      {"FF FF FF FF: minus one", {0xFF, 0xFF, 0xFF, 0xFF}, 32, UINT32_MAX, -1},
      {"00 00 00 80: most negative", {0x00, 0x00, 0x00, 0x80}, 32, 0x80000000, INT32_MIN},
      {"FF FF FF 7F: most positive", {0xFF, 0xFF, 0xFF, 0x7F}, 32, INT32_MAX, INT32_MAX},
      {"00 00 FF FF: 16.16 minus one", {0x00, 0x00, 0xFF, 0xFF}, 32, 0xFFFF0000, -65536},
      {"78 56 34 12: byte order", {0x78, 0x56, 0x34, 0x12}, 32, 0x12345678, 0x12345678},
  };
  for (const Decoding& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& b = c.bytes;
    if (c.width == 16) {
      EXPECT_EQ(DecodeU16(b[0], b[1]), c.unsignedValue);
      EXPECT_EQ(DecodeS16(b[0], b[1]), c.signedValue);
      EXPECT_EQ(DecodeU16At(b, 0), c.unsignedValue);
      EXPECT_EQ(DecodeS16At(b, 0), c.signedValue);
    } else {
      EXPECT_EQ(int64_t{DecodeU32(b[0], b[1], b[2], b[3])}, c.unsignedValue);
      EXPECT_EQ(DecodeS32(b[0], b[1], b[2], b[3]), c.signedValue);
      EXPECT_EQ(int64_t{DecodeU32At(b, 0)}, c.unsignedValue);
      EXPECT_EQ(DecodeS32At(b, 0), c.signedValue);
    }
  }
  // As 16.16 fixed point, 0xFFFF0000 is -65536, and -65536 / 65536 = -1.0.
  EXPECT_EQ(DecodeS32(0x00, 0x00, 0xFF, 0xFF) / 65536.0, -1.0);
}

}  // namespace
}  // namespace morvane
