#include "edit/Reskin.h"

#include <map>
#include <optional>

#include "col/ColDocument.h"
#include "model/EnterPolygon.h"
#include "model/Errors.h"
#include "model/ForwardReader.h"
#include "tex/ArchiveDocument.h"
#include "tex/ImageDecoder.h"

namespace morvane::edit {
namespace {

// A texture record's flag for pictures whose see-through texels the game
// leaves undrawn.
constexpr uint8_t kSeeThroughFlag = 0x20;

const LogSink kNoLog = [](const std::string&) {};

// An edited image decoded, as the picture it asks for.
struct Candidate {
  const EditedImage* Image = nullptr;
  RgbaImage Wanted;
};

// Decodes an image of `original`'s size; an image without alpha takes the
// picture's alpha texel by texel.
RgbaImage Wanted(const EditedImage& image, const std::string& name, const RgbaImage& original) {
  DecodedImage decoded = DecodeImageFile(image.File, name, original.Width, original.Height);
  if (!decoded.HasAlpha) {
    for (std::size_t k = kRgbaBytes - 1; k < original.Rgba.size(); k += kRgbaBytes) {
      decoded.Image.Rgba[k] = original.Rgba[k];
    }
  }
  return std::move(decoded.Image);
}

class ArchiveWriter {
 public:
  ArchiveWriter(const TrackArchives& archives, Reskin& out) : out_(out) {
    if (archives.Bank) bank_ = ReadArchiveDocument(archives.Bank->Name, archives.Bank->Data);
    if (archives.Mirrored) {
      mirrored_ = ReadArchiveDocument(archives.Mirrored->Name, archives.Mirrored->Data);
    }
  }

  // Writes the one changed image among `images` of picture `number`, if any.
  void WritePicture(int32_t number, const std::vector<const EditedImage*>& images) {
    const std::optional<RgbaImage> original = BankPicture(number, *images.front());
    if (!original) return;
    std::vector<Candidate> changed;
    for (const EditedImage* image : images) {
      const std::string name =
          image->Source + ", for picture " + std::to_string(number) + " of " + bank_->Name();
      try {
        RgbaImage wanted = Wanted(*image, name, *original);
        if (!SameTexels(wanted, *original)) changed.push_back({image, std::move(wanted)});
      } catch (const Error& error) {  // refused, or cut short
        out_.Refused.push_back(error.what());
      }
    }
    if (changed.empty()) return;
    for (std::size_t k = 1; k < changed.size(); ++k) {
      if (SameTexels(changed[k].Wanted, changed[0].Wanted)) continue;
      out_.Refused.push_back(changed[0].Image->Source + " and " + changed[k].Image->Source +
                             " both change picture " + std::to_string(number) + " of " +
                             bank_->Name() + ", differently: keep the change in one of them");
      return;
    }
    Replace(number, *original, changed.front());
  }

  // The archives that changed, once every picture is written.
  void Finish(const TrackArchives& archives) {
    if (!out_.Refused.empty()) return;
    if (bank_ && bank_->IsChanged()) {
      out_.Archives.push_back({archives.Bank->Name, WriteArchiveDocument(*bank_)});
    }
    if (mirrored_ && mirrored_->IsChanged()) {
      out_.Archives.push_back({archives.Mirrored->Name, WriteArchiveDocument(*mirrored_)});
    }
  }

 private:
  // The bank's picture as the conversion decodes it; none, with a refusal,
  // when there is no archive, no such picture or no decoding.
  std::optional<RgbaImage> BankPicture(int32_t number, const EditedImage& image) {
    const std::string picture = "picture " + std::to_string(number);
    if (!bank_) {
      out_.Refused.push_back(image.Source + ": " + picture +
                             " has no texture archive beside the track to be written into");
      return std::nullopt;
    }
    if (number < 0 || number >= bank_->PictureCount()) {
      out_.Refused.push_back(image.Source + ": " + bank_->Name() + " has no " + picture + " (its " +
                             std::to_string(bank_->PictureCount()) +
                             " pictures are numbered from 0): a re-skin changes pictures, it "
                             "adds none");
      return std::nullopt;
    }
    try {
      std::optional<RgbaImage> original = bank_->DecodePicture(number, kNoLog);
      if (original) return original;
      out_.Refused.push_back(image.Source + ": " + bank_->DescribePicture(number) +
                             " holds palette indices without a palette to map them to");
    } catch (const Error& error) {
      out_.Refused.push_back(image.Source + ": " + error.what() +
                             "; a picture that Morvane cannot decode cannot be written");
    }
    return std::nullopt;
  }

  void Replace(int32_t number, const RgbaImage& original, const Candidate& changed) {
    const PictureReport written = ReplacePicture(*bank_, number, changed.Wanted);
    out_.Report.push_back(written.Summary + "; from " + changed.Image->Source);
    if (written.GainsSeeThrough) out_.GainSeeThrough.insert(number);
    if (mirrored_) ReplaceMirrored(number, original, changed.Wanted);
  }

  // The mirrored set's picture of `number`, where it is the bank's picture
  // or its mirror image.
  void ReplaceMirrored(int32_t number, const RgbaImage& original, const RgbaImage& wanted) {
    const std::string picture = mirrored_->Name() + ": picture " + std::to_string(number);
    std::optional<RgbaImage> stored;
    if (number < mirrored_->PictureCount()) {
      try {
        stored = mirrored_->DecodePicture(number, kNoLog);
      } catch (const Error&) {
      }
    }
    const bool same = stored && SameTexels(*stored, original);
    if (!same && !(stored && SameTexels(*stored, MirroredLeftToRight(original)))) {
      out_.Report.push_back(picture + " is neither picture " + std::to_string(number) + " of " +
                            bank_->Name() +
                            " nor its mirror image: left as it was, so the mirrored track shows "
                            "the old picture");
      return;
    }
    const PictureReport written =
        ReplacePicture(*mirrored_, number, same ? wanted : MirroredLeftToRight(wanted));
    out_.Report.push_back(written.Summary +
                          (same ? "" : "; mirrored left to right, as the mirrored set holds it"));
  }

  Reskin& out_;
  std::optional<ArchiveDocument> bank_;
  std::optional<ArchiveDocument> mirrored_;
};

std::string RecordList(const std::vector<int32_t>& records) {
  std::string text = records.size() == 1 ? "record " : "records ";
  for (std::size_t k = 0; k < records.size(); ++k) {
    text += (k == 0 ? "" : k + 1 == records.size() ? " and " : ", ") + std::to_string(records[k]);
  }
  return text;
}

// The flag changes none of the texture coordinates that the conversion
// gives the corners of a polygon with these flags, under any rules.
bool FlagKeepsCorners(uint8_t flags) {
  const auto flagged = static_cast<uint8_t>(flags | kSeeThroughFlag);
  for (const TexCoordRules rules :
       {TexCoordRules::Full, TexCoordRules::Trailing, TexCoordRules::Col}) {
    if (CornerTexCoords(flags, rules) != CornerTexCoords(flagged, rules)) return false;
  }
  return true;
}

}  // namespace

Reskin ReskinArchives(const TrackArchives& archives, const std::vector<EditedImage>& images) {
  Reskin out;
  if (images.empty()) return out;
  std::map<int32_t, std::vector<const EditedImage*>> byPicture;
  for (const EditedImage& image : images) byPicture[image.TextureNumber].push_back(&image);
  ArchiveWriter writer(archives, out);
  for (const auto& [number, ofPicture] : byPicture) writer.WritePicture(number, ofPicture);
  writer.Finish(archives);
  return out;
}

void WritePictures(EditedTrack& out, const TrackBytes& files, const TrackArchives& archives,
                   const std::vector<EditedImage>& images, Refusals& refuse) {
  const Reskin reskin = ReskinArchives(archives, images);
  for (const std::string& line : reskin.Refused) refuse.Line(line);
  if (!reskin.Refused.empty()) return;
  out.Archives = reskin.Archives;
  out.Changes.insert(out.Changes.end(), reskin.Report.begin(), reskin.Report.end());
  out.Col =
      FlagSeeThrough(out.Col, files.ColName, files.IsNfs3, reskin.GainSeeThrough, out.Changes);
}

EditedTrack ApplyPictures(const TrackBytes& files, const ReskinSources& sources,
                          const std::string& sourceName) {
  EditedTrack out{files.Trk, files.Col, {}, {}};
  Refusals refuse(sourceName);
  WritePictures(out, files, sources.Archives, sources.Images, refuse);
  refuse.ThrowIfAny();
  if (out.Changes.empty()) out.Changes.push_back("no change");
  return out;
}

Bytes FlagSeeThrough(const Bytes& col, const std::string& colName, bool isNfs3,
                     const std::set<int32_t>& gainSeeThrough, std::vector<std::string>& report) {
  if (isNfs3 || gainSeeThrough.empty()) return col;
  ForwardReader in(colName, col);
  ColDocument document = ReadColDocument(in, isNfs3);
  std::map<int32_t, std::vector<int32_t>> flagged;  // records by texture number
  for (SectionPart& section : document.Sections) {
    auto* table = std::get_if<TextureTablePart>(&section.Body);
    if (table == nullptr) continue;
    for (std::size_t r = 0; r < table->Records.size(); ++r) {
      TextureRecordPart& record = table->Records[r];
      const int32_t number = record.TextureNumber;
      if (!gainSeeThrough.contains(number) || (record.Flags & kSeeThroughFlag) != 0) continue;
      const auto recordNumber = static_cast<int32_t>(r) + 1;
      if (!FlagKeepsCorners(record.Flags)) {
        report.push_back(
            colName + ": texture record " + std::to_string(recordNumber) + " (texture " +
            std::to_string(number) + ") keeps its flags " + std::to_string(record.Flags) +
            " without the see-through flag 0x20: "
            "Morvane reads flags " +
            std::to_string(record.Flags) + " as a turn or mirror of the texture's corners and " +
            std::to_string(record.Flags | kSeeThroughFlag) +
            " as none, so the flag would move the texture on its polygons; the game "
            "may draw picture " +
            std::to_string(number) +
            "'s new see-through "
            "texels in their key colour there");
        continue;
      }
      record.Flags = static_cast<uint8_t>(record.Flags | kSeeThroughFlag);
      flagged[number].push_back(recordNumber);
    }
  }
  for (const auto& [number, records] : flagged) {
    report.push_back(colName + ": see-through flag 0x20 set on texture " + RecordList(records) +
                     " (texture " + std::to_string(number) +
                     "), whose picture gained see-through texels");
  }
  return WriteColDocument(document);
}

}  // namespace morvane::edit
