/*
 * Reads a .COL file into a ColDocument and writes one back as bytes. Header and directory come
 * first, then the sections in order, with the bytes between two sections kept in the earlier one's
 * After. ReadColDocument stores what remains behind the last section as the tail, and
 * WriteColDocument emits the stored parts in the same order.
 */
#include "col/ColDocument.h"

#include <algorithm>
#include <string>

#include "model/Capacities.h"
#include "model/CheckedMath.h"
#include "model/FieldDecoders.h"
#include "model/LittleEndian.h"

namespace morvane {
namespace {

constexpr int32_t kDirectoryBase = 16;  // directory offsets count from this byte

void ReadDirectory(ForwardReader& in, ColDocument& into) {
  in.SetContext("head");
  const auto header = in.Read(kColHeaderSize + 4, "file header");
  std::copy_n(header.begin(), kColHeaderSize, into.Header.begin());
  into.SectionCount = DecodeS32At(header, kColHeaderSize);
  for (int32_t i = 1; i <= into.SectionCount; ++i) {
    const int32_t offset = DecodeS32At(in.Read(4, "section directory entry"), 0);
    // Tested entry by entry, so 8192 offsets are already in Directory when entry 8193 throws.
    if (i > kMaxColSections) ThrowTableRange("ColSectionOffsets", i, kMaxColSections, in.Place());
    into.Directory.push_back(offset);
  }
}

}  // namespace

void ReadColSections(ForwardReader& in, bool isNfs3, ColDocument& into) {
  into.IsNfs3 = isNfs3;
  ReadDirectory(in, into);
  for (int32_t s = 1; s <= into.SectionCount; ++s) {
    in.SetContext("section " + std::to_string(s));
    SectionPart& section = into.Sections.emplace_back();
    ReadSectionPart(in, isNfs3, false, section);
    if (s < into.SectionCount) {
      // Directory is 0-based while s counts from 1, so index s is the following section: after
      // section 1 this takes Directory[1], and an offset of 100 there means byte 116.
      const int32_t next = into.Directory[static_cast<std::size_t>(s)];
      const auto gap = in.ReadUpTo(CheckedAdd(next, kDirectoryBase, "section offset", &in),
                                   "the next section");
      section.After.assign(gap.begin(), gap.end());
    }
  }
}

ColDocument ReadColDocument(ForwardReader& in, bool isNfs3) {
  ColDocument document;
  ReadColSections(in, isNfs3, document);
  in.SetContext("end");
  const auto tail = in.ReadRest("the bytes after the last section");
  document.Tail.assign(tail.begin(), tail.end());
  return document;
}

// Count and offsets are written as stored, not worked out from the sections, so a change to a
// section's length needs Directory updated as well.
Bytes WriteColDocument(const ColDocument& document) {
  Bytes out(document.Header.begin(), document.Header.end());
  AppendS32(out, document.SectionCount);
  for (const int32_t offset : document.Directory) AppendS32(out, offset);
  for (const SectionPart& section : document.Sections) {
    AppendSectionPart(out, section, document.IsNfs3);
  }
  out.insert(out.end(), document.Tail.begin(), document.Tail.end());
  return out;
}

}  // namespace morvane
