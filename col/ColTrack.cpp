#include "col/ColTrack.h"

#include "col/EnterSections.h"
#include "model/Capacities.h"

namespace morvane {
namespace {

constexpr int32_t kSectionCountKeepingShapes = 4;

// A later texture table overwrites the records from 1 on.
void EnterTextureTable(const TextureTablePart& table, const SectionPart& section,
                       const SectionSite& site, TextureTable& textures) {
  textures.Count = section.Header.RecordCount;
  int32_t record = 0;
  for (const TextureRecordPart& part : table.Records) {
    ++record;
    if (record > kTextureColourCapacity) {
      // The byte just past the record that does not fit, computed from the section's offset
      // because the file is not being read here.
      const int64_t end = static_cast<int64_t>(section.Offset) + kSectionHeaderSize +
                          static_cast<int64_t>(record) * kTextureRecordSize;
      ThrowTableRange("TextureTable (colours)", record, kTextureColourCapacity,
                      ErrorPlace(site.FileName, site.Context, {}, end));
    }
    textures.Fill(record, {part.TextureNumber, part.Flags, {part.Rgb[0], part.Rgb[1], part.Rgb[2]}});
  }
}

}  // namespace

std::optional<std::size_t> KeptShapeSection(const ColDocument& document) {
  // This is the count declared in the file, not the number of sections read, so a document cut
  // short can still qualify.
  if (document.SectionCount != kSectionCountKeepingShapes) return std::nullopt;
  std::optional<std::size_t> kept;
  for (std::size_t s = 0; s < document.Sections.size(); ++s) {
    if (std::holds_alternative<ShapeSectionPart>(document.Sections[s].Body)) kept = s;
  }
  return kept;
}

ColTrack BuildColTrack(const ColDocument& document, const std::string& fileName,
                       const LogSink& log) {
  ColTrack track;
  SuperblockTables tables;
  int16_t s = 0;
  int32_t objectSections = 0;
  for (const SectionPart& section : document.Sections) {
    const SectionSite site{fileName, "section " + std::to_string(s + 1), 1, 0, s, document.IsNfs3};
    ++s;
    if (const auto* table = std::get_if<TextureTablePart>(&section.Body)) {
      EnterTextureTable(*table, section, site, track.Textures);
    } else if (const auto* shapes = std::get_if<ShapeSectionPart>(&section.Body)) {
      tables = {};
      EnterShapeSection(*shapes, site, TexCoordRules::Col, track.Textures, tables);
    } else if (const auto* objects = std::get_if<ObjectSectionPart>(&section.Body)) {
      EnterObjectSection(*objects, site, ++objectSections, tables, log);
    }
  }
  if (KeptShapeSection(document)) {
    track.FirstSuperblock = std::move(tables);
  }
  return track;
}

}  // namespace morvane
