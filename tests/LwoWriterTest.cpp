#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <csignal>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

#include "lwo/BigEndianWriter.h"
#include "lwo/EncodeFloat.h"
#include "lwo/LwoOutput.h"
#include "lwo/WriteSuperblockFile.h"
#include "model/Errors.h"
#include "support/LwoFixture.h"

namespace morvane {
namespace {

using testing::Bytes;
using testing::Cat;
using testing::Hex;
using testing::Lwo2File;
using testing::LwoFixture;
using testing::Text;
using testing::Zeros;

// directory_iterator gives entries in no fixed order, so the names are sorted before they are
// compared with a literal list. A leftover partial file would be listed too.
std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The chunk data of the n-th (0-based) chunk with this ID. Callers keep a
// copy: g++ 13 and later warn of a possibly dangling reference when the
// result of a call given a temporary ID is bound to one.
const Bytes& NthChunk(const Lwo2File& file, const std::string& id, std::size_t n) {
  for (const auto& chunk : file.Chunks) {
    // The && evaluates n-- only for chunks with the wanted ID, so n counts matching chunks and not
    // all of them. The result refers into file, which must outlive it.
    if (chunk.Id == id && n-- == 0) return chunk.Data;
  }
  throw std::runtime_error("no such chunk " + id);
}

// A short frame is claimed from the output's buffer once its length is
// counted. Fields past the claimed end would land in whatever the buffer
// holds next, so they are refused before a byte is stored.
TEST(ClaimedBytes, FieldsPastTheClaimedEndAreRefused) {
  std::array<uint8_t, 6> bytes{};
  const std::filesystem::path path = "0001.lwo";
  ClaimedBytes claimed(bytes.data(), bytes.size(), path);
  BasicBigEndianWriter writer(claimed);
  // The two fields fill the six claimed bytes exactly, so the next one has no room at all.
  writer.U4(1);
  writer.U2(2);
  try {
    writer.U2(3);
    ADD_FAILURE() << "a field past the claimed end was written";
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find("0001.lwo"), std::string::npos) << error.what();
  }
  EXPECT_EQ(bytes, (std::array<uint8_t, 6>{0, 0, 0, 1, 0, 2}));
}

TEST(EncodeFloat, RoundsToTheNearestSingle) {
  // The largest double below 2 is 2 - 2^-52, far closer to 2 than to the single just below it, so
  // rounding must give 2.0 and not cut the mantissa to 3F FF FF FF.
  const double belowTwo = std::nextafter(2.0, 0.0);
  // Negative zero is expected to lose its sign, since its IEEE single would be 80 00 00 00. Just
  // above 1 singles are 2^-23 apart, so 1 + 2^-24 is a tie, and the extra 2^-40 in a later case
  // breaks it upwards.
  const struct {
    double x;
    const char* bytes;
  } cases[] = {
      {1.0, "3F 80 00 00"},
      {-1.0, "BF 80 00 00"},
      {-2.5, "C0 20 00 00"},
      {255.0, "43 7F 00 00"},
      {0.1, "3D CC CC CD"},
      {0.0, "00 00 00 00"},
      {-0.0, "00 00 00 00"},
      {belowTwo, "40 00 00 00"},                       // the mantissa carries into the exponent
      {1.0 + std::ldexp(1.0, -24), "3F 80 00 00"},      // a tie goes to the even mantissa 0
      {1.0 + 3 * std::ldexp(1.0, -24), "3F 80 00 02"},  // and up to the even mantissa 2
      {1.0 + std::ldexp(1.0, -24) + std::ldexp(1.0, -40), "3F 80 00 01"},
      {-12345.5 / 256, "C2 40 E6 00"},
      // Outside the normal single range: the IEEE 754 single of the value.
      {std::ldexp(1.0, -149), "00 00 00 01"},
      {std::ldexp(1.0, -127), "00 40 00 00"},
      {1e39, "7F 80 00 00"},
      {-std::numeric_limits<double>::infinity(), "FF 80 00 00"},
      {std::numeric_limits<double>::quiet_NaN(), "7F C0 00 00"},
  };
  for (const auto& c : cases) {
    const auto bytes = EncodeFloat(c.x);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), Hex(c.bytes)) << c.x;
  }
}

TEST(WriteSuperblockFile, EmptySuperblockIsThe102ByteFile) {
  LwoFixture f;
  f.Write();
  // After the length field come 94 bytes (5E): 4 for LWO2, 8 for TAGS, 26 for LAYR, 8 for PNTS, 12
  // each for POLS and PTAG, and 24 for VMAD. FORM and its length add 8 and make 102.
  EXPECT_EQ(f.FileBytes(),
            Cat({Text("FORM"), Hex("00 00 00 5E"), Text("LWO2"),
                 Text("TAGS"), Zeros(4),
                 Text("LAYR"), Hex("00 00 00 12"), Zeros(18),
                 Text("PNTS"), Zeros(4),
                 Text("POLS"), Hex("00 00 00 04"), Text("FACE"),
                 Text("PTAG"), Hex("00 00 00 04"), Text("SURF"),
                 Text("VMAD"), Hex("00 00 00 10"), Text("TXUV"), Hex("00 02"),
                 Text("Texture01"), Zeros(1)}));
}

TEST(LwoOutput, AnnouncesEachFileInTheLogBeforeWritingItIntoTheTracksFolder) {
  testing::TempDir dir;
  std::vector<std::string> log;
  LwoOutput lwo([&](const std::string& line) {
    log.push_back(line + (std::filesystem::exists(dir / "0007.lwo") ? " (after)" : " (before)"));
  });
  TrackInfo track;
  track.Names.Folder = dir.Path();
  lwo.BeginTrack(track);
  SuperblockResult result;
  result.Mesh.Superblock = 7;
  lwo.Superblock(result);
  lwo.EndTrack();
  EXPECT_EQ(log, std::vector<std::string>{"Saving .LWO File Nr 7 (before)"});
  testing::CheckLwo2File(dir / "0007.lwo");
}

// With one point every corner is point 0: equal corners make a triangle;
// without same-corner flags (as the trailing rules enter it) it is a quad.
TEST(WriteSuperblockFile, FormLengthOfOnePointOnePolygonOneSurface) {
  // The triangle is 14 bytes shorter: one two-byte point index less in POLS, and one VMAD entry
  // less, made of a two-byte point, a two-byte polygon and two four-byte coordinates. The file is
  // 8 bytes longer than the FORM length, which leaves out the ID and the length itself.
  for (const auto& [asQuad, formLength, lengthBytes] :
       {std::tuple{true, 554u, "00 00 02 2A"}, std::tuple{false, 540u, "00 00 02 1C"}}) {
    LwoFixture f;
    f.AddPoint(0, 0, 0);
    f.SetTexture(1, 5, {1, 2, 3});
    f.AddPolygon({1, 1, 1, 1}, 1);
    if (asQuad) f.Tables.Polygons[0].SameCorner = {};
    const Lwo2File file = f.Write();
    const Bytes bytes = f.FileBytes();
    ASSERT_EQ(bytes.size(), formLength + 8);
    EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 8), Hex(lengthBytes));
    EXPECT_EQ(file.Polygons[0].size(), asQuad ? 4u : 3u);
    EXPECT_EQ(file.ChunkIds(), (std::vector<std::string>{"TAGS", "LAYR", "PNTS", "POLS", "PTAG",
                                                         "VMAD", "CLIP", "SURF"}));
  }
}

TEST(WriteSuperblockFile, CornerOrdersOfQuadsAndTriangles) {
  // POLS lists the corners backwards and VMAD forwards, both without the dropped corner. With 5,
  // 5, 7, 8 corner 1 is dropped, so POLS holds 7, 6, 4, which are points 8, 7, 5 counted from 0.
  // The last case has two equal pairs but still loses only corner 1, so a triangle with point 6
  // twice remains.
  const struct {
    std::array<int32_t, 4> corners;
    const char* pols;
    std::vector<int> vmadCorners;  // 1-based corners, in VMAD order
  } cases[] = {
      {{5, 6, 7, 8}, "00 04 00 07 00 06 00 05 00 04", {1, 2, 3, 4}},
      {{5, 5, 7, 8}, "00 03 00 07 00 06 00 04", {2, 3, 4}},
      {{5, 6, 6, 8}, "00 03 00 07 00 05 00 04", {1, 3, 4}},
      {{5, 6, 7, 7}, "00 03 00 06 00 05 00 04", {1, 2, 3}},
      {{5, 5, 7, 7}, "00 03 00 06 00 06 00 04", {2, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pols);
    LwoFixture f;
    f.AddPoints(8);
    f.AddPolygon(c.corners, 1);
    const Lwo2File file = f.Write();
    EXPECT_EQ(file.ChunkData("POLS"), Cat({Text("FACE"), Hex(c.pols)}));
    ASSERT_EQ(file.UvEntries.size(), c.vmadCorners.size());
    for (std::size_t k = 0; k < c.vmadCorners.size(); ++k) {
      const std::size_t corner = static_cast<std::size_t>(c.vmadCorners[k] - 1);
      // The point number alone cannot tell which of two equal corners was kept, so the coordinates
      // are compared too: with 5, 5, 7, 8 the entry for point 4 must carry those of corner 2.
      const auto& entry = file.UvEntries[k];
      EXPECT_EQ(entry.Point, static_cast<uint32_t>(c.corners[corner] - 1));
      EXPECT_EQ(entry.Polygon, 0u);
      EXPECT_EQ(entry.U, LwoFixture::kCornerUV[corner].U);
      EXPECT_EQ(entry.V, LwoFixture::kCornerUV[corner].V);
    }
  }
}

TEST(WriteSuperblockFile, PointsAndPolygonTags) {
  LwoFixture f;
  f.AddPoint(1.0, -2.5, 0.0);
  f.AddPoints(3);
  // 301 polygons push the last index to 300, which needs both bytes of its field (01 2C). Surfaces
  // 1 and 2 take turns, so polygon 1 has tag 1 and polygon 300, being even, has tag 0.
  for (int32_t q = 0; q < 301; ++q) f.AddPolygon({1, 2, 3, 4}, q % 2 + 1);
  const Lwo2File file = f.Write();

  const Bytes& points = file.ChunkData("PNTS");
  EXPECT_EQ(Bytes(points.begin(), points.begin() + 12), Hex("3F 80 00 00 C0 20 00 00 00 00 00 00"));
  const Bytes& tags = file.ChunkData("PTAG");
  ASSERT_EQ(tags.size(), 4u + 4 * 301);
  EXPECT_EQ(Bytes(tags.end() - 4, tags.end()), Hex("01 2C 00 00"));  // polygon 300, tag 0
  EXPECT_EQ(file.PolygonTags[1].Tag, 1u);
  EXPECT_EQ(file.UvEntries.size(), 4u * 301);
  EXPECT_EQ(file.UvEntries.back().Polygon, 300u);
}

TEST(WriteSuperblockFile, TagsClipsAndSurfacesNameTheTextureNumbers) {
  for (bool isNfs3 : {false, true}) {
    const std::string ext = isNfs3 ? ".png" : ".bmp";
    LwoFixture f(isNfs3);
    f.AddPoints(4);
    // Texture 42 stands in two records, which must keep separate tags, clips and surfaces: five
    // records give five of each, with no merging by number.
    const int32_t numbers[] = {7, 42, 999, 42, 0};
    for (int32_t record = 1; record <= 5; ++record) {
      f.SetTexture(record, numbers[record - 1]);
      f.AddPolygon({1, 2, 3, 4}, record);
    }
    const Lwo2File file = f.Write();
    EXPECT_EQ(file.ChunkData("TAGS"),
              Cat({Text("Surf__007"), Zeros(1), Text("Surf__042"), Zeros(1), Text("Surf__999"),
                   Zeros(1), Text("Surf__042"), Zeros(1), Text("Surf__000"), Zeros(1)}));
    const std::string images[] = {"0007", "0042", "0999", "0042", "0000"};
    ASSERT_EQ(file.Clips.size(), 5u);
    ASSERT_EQ(file.Surfaces.size(), 5u);
    for (uint32_t j = 1; j <= 5; ++j) {
      EXPECT_EQ(file.Clips[j - 1].Index, j);
      EXPECT_EQ(file.Clips[j - 1].Image, images[j - 1] + ext);
      EXPECT_EQ(file.Surfaces[j - 1].Name, file.Tags[j - 1]);
      EXPECT_EQ(file.Surfaces[j - 1].ImageClip, j);
    }
  }
}

// The CLIP and SURF chunks of surface 3 (texture 42, colour 128, 64, 32).
TEST(WriteSuperblockFile, ClipAndSurfBytes) {
  const Bytes f4One = Hex("3F 80 00 00");
  // The lengths nest, so resizing a subchunk changes those around it. IMAP's 42 and TMAP's 98
  // bytes, with 6 bytes of ID and length each, and the 94 bytes from PROJ to PIXB make the 246
  // (F6) of BLOK; the whole chunk comes to 338 (01 52). The colour is stored as unscaled singles:
  // 128 is 43 00 00 00.
  const Bytes surf = Cat({
      Text("SURF"), Hex("00 00 01 52"), Text("Surf__042"), Zeros(1), Zeros(2),
      Text("COLR"), Hex("00 0E 43 00 00 00 42 80 00 00 42 00 00 00 00 00"),
      Hex("53 50 45 43 00 06"), Zeros(6),  // specularity
      Text("REFL"), Hex("00 06"), Zeros(6),
      Text("TRAN"), Hex("00 06"), Zeros(6),
      Text("SMAN"), Hex("00 04 3F C8 03 0E"),
      Text("SIDE"), Hex("00 02 00 03"),
      Text("BLOK"), Hex("00 F6"),
      Text("IMAP"), Hex("00 2A 41 00"),
      Text("CHAN"), Hex("00 04"), Text("COLR"),
      Text("OPAC"), Hex("00 08 00 00"), f4One, Zeros(2),
      Text("ENAB"), Hex("00 02 00 01"),
      Text("NEGA"), Hex("00 02 00 00"),
      Text("TMAP"), Hex("00 62"),
      Text("CNTR"), Hex("00 0E"), Zeros(14),
      Text("SIZE"), Hex("00 0E"), f4One, f4One, f4One, Zeros(2),
      Text("ROTA"), Hex("00 0E"), Zeros(14),
      Text("FALL"), Hex("00 10"), Zeros(16),
      Text("OREF"), Hex("00 02 00 00"),
      Text("CSYS"), Hex("00 02 00 00"),
      Text("PROJ"), Hex("00 02 00 05"),
      Text("AXIS"), Hex("00 02 00 02"),
      Text("IMAG"), Hex("00 02 00 03"),
      Text("WRAP"), Hex("00 04 00 01 00 01"),
      Text("WRPW"), Hex("00 06"), f4One, Zeros(2),
      Text("WRPH"), Hex("00 06"), f4One, Zeros(2),
      Text("VMAP"), Hex("00 0A"), Text("Texture01"), Zeros(1),
      Text("AAST"), Hex("00 06 00 00"), f4One,
      Text("PIXB"), Hex("00 02 00 01"),
  });
  for (bool isNfs3 : {false, true}) {
    LwoFixture f(isNfs3);
    f.AddPoints(4);
    f.SetTexture(1, 1);
    f.SetTexture(2, 2);
    f.SetTexture(3, 42, {128, 64, 32});
    for (int32_t record : {1, 2, 3}) f.AddPolygon({1, 2, 3, 4}, record);
    f.Write();
    const Bytes bytes = f.FileBytes();
    const Bytes clip = Cat({Text("CLIP"), Hex("00 00 00 16 00 00 00 03"), Text("STIL"),
                            Hex("00 0C"), Text(isNfs3 ? "0042.png" : "0042.bmp"), Zeros(4)});
    // The file ends with CLIP 1..3, then SURF 1..3.
    const std::size_t surfStart = bytes.size() - surf.size();
    // All three surface names have nine characters, so the SURF chunks are equally long and CLIP 3
    // ends exactly three of them before the end of the file.
    const std::size_t clip3Start = bytes.size() - 3 * surf.size() - clip.size();
    EXPECT_EQ(Bytes(bytes.begin() + clip3Start, bytes.begin() + clip3Start + clip.size()), clip);
    EXPECT_EQ(Bytes(bytes.begin() + surfStart, bytes.end()), surf);
  }
}

TEST(WriteSuperblockFile, FileNamesHaveFourDigits) {
  testing::TempDir dir;
  ProductNames names;
  names.Folder = dir.Path();
  for (int32_t sb : {1, 7, 10, 99, 100, 250}) {
    SuperblockMesh mesh;
    mesh.Superblock = sb;
    WriteSuperblockFile(mesh, names.Lwo(sb));
    testing::CheckLwo2File(dir / LwoFileName(sb));
  }
  EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"0001.lwo", "0007.lwo", "0010.lwo",
                                                           "0099.lwo", "0100.lwo", "0250.lwo"}));
}

TEST(WriteSuperblockFile, TextureNumbersFromOneThousandKeepTheDigitRule) {
  for (bool isNfs3 : {false, true}) {
    const std::string ext = isNfs3 ? ".png" : ".bmp";
    LwoFixture f(isNfs3);
    f.AddPoints(4);
    // Numbers are padded to three digits but not cut. Image names put one more 0 in front of that,
    // so 42 gives 0042 while 1234 gives 01234.
    f.SetTexture(1, 1234);
    f.SetTexture(2, 12345);
    f.SetTexture(3, 42);
    for (int32_t record : {1, 2, 3}) f.AddPolygon({1, 2, 3, 4}, record);
    const Lwo2File file = f.Write();  // every length checked against the names
    EXPECT_EQ(file.Tags, (std::vector<std::string>{"Surf__1234", "Surf__12345", "Surf__042"}));
    EXPECT_EQ(file.Clips[0].Image, "01234" + ext);
    EXPECT_EQ(file.Clips[1].Image, "012345" + ext);
    EXPECT_EQ(file.Clips[2].Image, "0042" + ext);
    EXPECT_EQ(file.Surfaces[1].Name, "Surf__12345");
    EXPECT_EQ(NthChunk(file, "CLIP", 1),
              Cat({Hex("00 00 00 02"), Text("STIL"), Hex("00 0E"), Text("012345" + ext), Zeros(4)}));
  }
}

// Every SURF and CLIP chunk of a file shares its bytes with the others but
// for the surface's own name, colour and clip; names of both S0 sizes in turn
// check that no surface keeps another's fields.
TEST(WriteSuperblockFile, EverySurfaceKeepsItsOwnNameColourAndClip) {
  LwoFixture f(true);
  f.AddPoints(4);
  // The first five names alternate between 10 and 12 bytes with their zero bytes, for example
  // Surf__042 and then Surf__12345, so the fields after the name shift from one surface to the
  // next.
  const int32_t numbers[] = {42, 12345, 7, 1234, 42, 999, 65535};
  for (int32_t record = 1; record <= 7; ++record) {
    f.SetTexture(record, numbers[record - 1], {record, 2 * record, 255 - record});
    f.AddPolygon({1, 2, 3, 4}, record);
  }
  const Lwo2File file = f.Write();
  const SuperblockMesh mesh = f.Mesh();
  ASSERT_EQ(file.Surfaces.size(), 7u);
  for (uint32_t j = 1; j <= 7; ++j) {
    SCOPED_TRACE(j);
    const MeshSurface& surface = mesh.Surfaces[j - 1];
    const auto record = static_cast<float>(j);
    EXPECT_EQ(file.Surfaces[j - 1].Name, surface.Name.View());
    EXPECT_EQ(file.Surfaces[j - 1].Colour, (std::array<float, 3>{record, 2 * record, 255 - record}));
    EXPECT_EQ(file.Surfaces[j - 1].ImageClip, j);
    EXPECT_EQ(file.Clips[j - 1].Index, j);
    EXPECT_EQ(file.Clips[j - 1].Image, surface.ImageFileName.View());
  }
}

TEST(WriteSuperblockFile, MoreThan255SurfacesKeepTheirWholeClipIndex) {
  LwoFixture f;
  f.AddPoints(4);
  for (int32_t record = 1; record <= 300; ++record) {
    f.SetTexture(record, record);
    f.AddPolygon({1, 2, 3, 4}, record);
  }
  const Lwo2File file = f.Write();
  ASSERT_EQ(file.Clips.size(), 300u);
  EXPECT_EQ(file.Clips[299].Index, 300u);
  EXPECT_EQ(file.Surfaces[299].ImageClip, 300u);
  EXPECT_EQ(file.Surfaces[255].ImageClip, 256u);
  const Bytes clip = NthChunk(file, "CLIP", 299);
  EXPECT_EQ(Bytes(clip.begin(), clip.begin() + 4), Hex("00 00 01 2C"));
}

TEST(WriteSuperblockFile, MissingOutputFolderIsAnInputOutputErrorNamingTheFile) {
  LwoFixture f;
  // The writer must fail here and not create the folder.
  f.OutputDir = f.Dir / "missing";
  try {
    f.Write();
    FAIL() << "written into a missing folder";
  } catch (const InputOutputError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find((f.Dir / "missing" / "0001.lwo").string()), std::string::npos) << message;
    EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
  }
}

// Meshes that no LWO2 file can hold fail while the file is written: a
// surface index below 0 in the middle of PTAG, a point index beyond the
// two-byte VX in POLS.
TEST(WriteSuperblockFile, FailureKeepsTheEarlierCompleteFileAndLeavesNoPartialFile) {
  const struct {
    const char* fault;
    std::function<void(SuperblockMesh&)> damage;
  } cases[] = {
      {"surface -1", [](SuperblockMesh& mesh) { mesh.Polygons[0].Surface = -1; }},
      {"point 0xFF00", [](SuperblockMesh& mesh) { mesh.Polygons[0].Corners[2].Point = 0xFF00; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    LwoFixture f;
    f.AddPoints(4);
    f.AddPolygon({1, 2, 3, 4}, 1);
    f.Write();
    const Bytes complete = f.FileBytes();

    SuperblockMesh mesh = f.Mesh();
    c.damage(mesh);
    EXPECT_THROW(WriteSuperblockFile(mesh, f.FilePath()), RangeError);
    EXPECT_EQ(f.FileBytes(), complete);
    EXPECT_EQ(FilesIn(f.Dir.Path()), std::vector<std::string>{"0001.lwo"});
  }
}

#ifndef _WIN32
// A file size limit makes the system refuse the writes of a large file.
// Windows has no such limit to set.
TEST(WriteSuperblockFile, RefusedWriteIsAnInputOutputErrorAndKeepsTheEarlierFile) {
  LwoFixture f;
  f.Write();
  const Bytes complete = f.FileBytes();
  f.AddPoints(8000);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = 4096;
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  std::string message;
  try {
    f.Write();
  } catch (const InputOutputError& error) {
    message = error.what();
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_NE(message.find("cannot write " + f.FilePath().string()), std::string::npos) << message;
  EXPECT_NE(message.find("File too large"), std::string::npos) << message;
  EXPECT_EQ(f.FileBytes(), complete);
  EXPECT_EQ(FilesIn(f.Dir.Path()), std::vector<std::string>{"0001.lwo"});
}
#endif

}  // namespace
}  // namespace morvane
