#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "edit/OriginalTrack.h"
#include "edit/Refusal.h"
#include "edit/WriteEdits.h"
#include "model/TrackRecords.h"

namespace morvane::edit {

// The re-skin: pictures that a modder repainted, written into the track's
// texture archives, and the .COL flag that a picture gaining see-through
// texels needs.

// An image of a picture as the modder left it: its file's bytes and where it
// came from, for messages (`TR00-mine.glb, image "0042" of material
// "Surf__042"`, `TR000/0042.bmp`).
struct EditedImage {
  int32_t TextureNumber = 0;
  std::string Source;
  Bytes File;
};

struct Reskin {
  std::vector<TrackFile> Archives;   // the archives that changed, in the order of TrackArchives
  std::set<int32_t> GainSeeThrough;  // texture numbers whose picture gained see-through texels
  std::vector<std::string> Report;   // a line per picture written, per set
  std::vector<std::string> Refused;  // a line per image that cannot be written
};

// What a re-skin writes into, and the images it takes beside the edited
// file's own: the image files of a folder (app/ApplyTrack).
struct ReskinSources {
  TrackArchives Archives;
  std::vector<EditedImage> Images;
};

// Writes `images` into copies of the track's archives (ReskinArchives) and
// the see-through flag into out.Col (FlagSeeThrough, `files` naming the
// .COL file and the game): the archives that changed go into out.Archives,
// the report's lines after out.Changes, each refusal into `refuse`.
void WritePictures(EditedTrack& out, const TrackBytes& files, const TrackArchives& archives,
                   const std::vector<EditedImage>& images, Refusals& refuse);

// The way back of pictures alone: the track's files as they are, the
// images of `sources` written as WritePictures writes them, "no change"
// when none changed; its refusals are thrown together, named after
// `sourceName` (the folder of images).
EditedTrack ApplyPictures(const TrackBytes& files, const ReskinSources& sources,
                          const std::string& sourceName);

// Writes every image that differs from its picture's decoding into the
// pictures of `archives`, in each picture's own type (ReplacePicture): the
// bank's picture, and the mirrored set's picture of that number as the same
// image where it equals the bank's picture, mirrored left to right where it
// is its mirror image, else left as it was and reported. An image equal to
// the picture's decoding (pixel for pixel, alpha included) changes nothing;
// an image without alpha keeps the picture's alpha. Two images of one
// picture that both differ from it, and differently, are refused, as are
// images of a picture the bank does not have or cannot decode and image
// files that are no image of the picture's size (DecodeImageFile): each
// refusal is a line naming the image's source and the picture, and when
// there is any, nothing is returned in Archives. A damaged archive is its
// reader's error.
Reskin ReskinArchives(const TrackArchives& archives, const std::vector<EditedImage>& images);

// The .COL file `col` (named `colName`) with the see-through flag (0x20) set
// on the texture records of the texture numbers in `gainSeeThrough` that
// lack it, for a Need for Speed II track; a PlayStation track's .COL file
// is returned as it is (its hardware never draws the see-through colour).
// A record whose flags the conversion reads as a turn or mirror of the
// texture's corners keeps them, and gets a line in `report`: Morvane maps
// corners by the whole flags value, so that the flag would change the
// track's texture coordinates in every later conversion.
Bytes FlagSeeThrough(const Bytes& col, const std::string& colName, bool isNfs3,
                     const std::set<int32_t>& gainSeeThrough, std::vector<std::string>& report);

}  // namespace morvane::edit
