/*
 * Decodes the 8-byte section header: size at byte 0, type at 4, count at 6.
 */
#include "col/SectionHeader.h"

#include "model/FieldDecoders.h"

namespace morvane {

SectionHeader ReadSectionHeader(ForwardReader& in) {
  const auto bytes = in.Read(kSectionHeaderSize, "section header");
  return {DecodeU32At(bytes, 0), DecodeU16At(bytes, 4), DecodeU16At(bytes, 6)};
}

}  // namespace morvane
