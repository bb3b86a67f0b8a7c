#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/TrackRecords.h"

namespace morvane::edit {

// The re-skin: pictures that a modder repainted, written into the track's
// texture archives, and the .COL flag that a picture gaining see-through
// texels needs.

// A file of the track as read, or as written anew, under its own name.
struct TrackFile {
  std::string Name;  // "TR000.QFS"
  Bytes Data;
};

// The track's picture sets: its archive and, beside a Need for Speed II
// track's, the mirrored set the game loads with its mirror option on.
struct TrackArchives {
  std::optional<TrackFile> Bank;      // "TR000.QFS", "ZTR000.PSH"
  std::optional<TrackFile> Mirrored;  // "TR000M.QFS"
};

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
