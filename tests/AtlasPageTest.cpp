// The atlas's cards: merged by track from run to run, kept as JSON, read
// back (or refused, naming the file and the byte), and the page made from
// them with its text escaped and its links encoded; and the cards the
// command line makes from a batch's tracks.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/TrackAtlas.h"
#include "atlas/AtlasPage.h"
#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

// Everything but the failure follows from the track path and the superblock count, so two calls
// with equal arguments give equal cards and the tests can write their expected lists as calls. A
// card with a failure still gets all its links here.
AtlasCard Card(const std::string& track, int32_t superblocks,
               std::optional<std::string> failure = std::nullopt) {
  // From "/g/TR00" the four characters after the last slash give "TR00", hence the folder "TR000/"
  // and the map "TR000/TR00-map.png". Track paths passed in must end in a four-character name; a
  // longer one would be cut without notice.
  const std::string name = track.substr(track.rfind('/') + 1, 4);
  return {track,           name, "Need for Speed II", superblocks, 100 * superblocks,
          name + "0/",     name + "0/" + name + "-map.png", name + "0/" + name + ".html",
          name + "0/" + name + ".glb", std::move(failure)};
}

// Binary mode returns the bytes as they were written, without line-end translation. A file that
// cannot be opened gives an empty string: searches for expected text then fail, but checks that a
// text is absent would pass.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AtlasCards, AConvertedTrackReplacesItsCardOrJoinsAndOthersStay) {
  struct Case {
    const char* name;
    std::vector<AtlasCard> kept;
    std::vector<AtlasCard> converted;
    std::vector<AtlasCard> merged;
  };
  // The whole lists are compared, so order counts: the merged cards are sorted by track path, even
  // where the kept or converted ones were not (TR02, TR00 and a new TR01 become TR00, TR01, TR02).
  // A card is matched by its full path and not by its name, which is why /a/TR00 and /b/TR00 both
  // stay.
  const std::vector<Case> cases = {
      {"first run", {}, {Card("/g/TR01", 2), Card("/g/TR00", 1)}, {Card("/g/TR00", 1), Card("/g/TR01", 2)}},
      {"re-run of one track",
       {Card("/g/TR00", 1), Card("/g/TR01", 2)},
       {Card("/g/TR01", 5)},
       {Card("/g/TR00", 1), Card("/g/TR01", 5)}},
      {"a track that now fails",
       {Card("/g/TR00", 1)},
       {Card("/g/TR00", 0, "TR00.TRK: cannot open TR00.COL")},
       {Card("/g/TR00", 0, "TR00.TRK: cannot open TR00.COL")}},
      {"another track joins",
       {Card("/g/TR02", 1), Card("/g/TR00", 3)},
       {Card("/g/TR01", 4)},
       {Card("/g/TR00", 3), Card("/g/TR01", 4), Card("/g/TR02", 1)}},
      {"same name in other folders stays apart",
       {Card("/a/TR00", 1)},
       {Card("/b/TR00", 2)},
       {Card("/a/TR00", 1), Card("/b/TR00", 2)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MergeCards(c.kept, c.converted), c.merged) << c.name;
  }
}

TEST(AtlasCards, ReRunsKeepTheCardsOfTracksNotConvertedAgain) {
  testing::TempDir dir;
  UpdateAtlas(dir.Path(), std::vector{Card("/g/TR00", 1), Card("/g/TR01", 2)});
  // TR00 is absent from this second run, so its card can only come from the cards file that the
  // first run left in the folder. TR01 is replaced by its failure and TR02 joins, which gives the
  // three tracks and one failure that the page counts.
  UpdateAtlas(dir.Path(), std::vector{Card("/g/TR01", 0, "TR01.TRK: damaged"), Card("/g/TR02", 3)});

  const std::vector<AtlasCard> cards = ReadAtlasCards(dir / kAtlasCardsName);
  EXPECT_EQ(cards, (std::vector{Card("/g/TR00", 1), Card("/g/TR01", 0, "TR01.TRK: damaged"),
                                Card("/g/TR02", 3)}));
  const std::string page = ReadText(dir / kAtlasPageName);
  for (const char* expected : {"TR00-map.png", "TR02-map.png", "TR01.TRK: damaged", "3 tracks (1 failed)"}) {
    EXPECT_NE(page.find(expected), std::string::npos) << expected;
  }
  // The failed card does carry a map path, TR010/TR01-map.png, so it is the failure that must keep
  // the image off the page, not an empty field.
  EXPECT_EQ(page.find("TR01-map.png"), std::string::npos) << "a failed track shows no map";
}

// atlas.json holding one card with these counts.
std::string CardsText(const std::string& superblocks, const std::string& polygons) {
  return R"({"cards": [{"track": "/g/TR00", "name": "TR00", "game": "g", "superblocks": )" +
         superblocks + R"(, "polygons": )" + polygons +
         R"(, "folder": "f/", "map": "m", "page": "p", "glb": "g"}]})";
}

TEST(AtlasCards, ADamagedCardsFileIsRefusedNamingItAndTheByte) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"not JSON", "{\"cards\": [}",
       "atlas.json: at byte 11 (0xB): expected the atlas's cards as JSON text"},
      {"empty", "", "atlas.json: at byte 0 (0x0): expected the atlas's cards as JSON text"},
      {"no cards", "{}", "atlas.json: card 1: expected the atlas's cards"},
      {"a card without its counts",
       R"({"cards": [{"track": "/g/TR00", "name": "TR00", "game": "g"}]})",
       "atlas.json: card 1: expected the atlas's cards"},
      // Converting either to a count would be undefined or wrong.
      {"a count beyond any integer", CardsText("1e300", "1"),
       "atlas.json: card 1: \"superblocks\": expected a whole number from 0 to 2147483647, not "
       "1e+300"},
      {"a negative count", CardsText("1", "-5"),
       "atlas.json: card 1: \"polygons\": expected a whole number from 0 to "
       "9223372036854775807, not -5"},
      {"a count beyond the card's field", CardsText("2147483648", "1"),
       "atlas.json: card 1: \"superblocks\": expected a whole number from 0 to 2147483647"},
      {"bytes that are not percent-encoded",
       R"({"cards": [{"track": {"bytes": "caf%E"}, "name": "TR00", "game": "g"}]})",
       "atlas.json: card 1: \"track\": expected bytes percent-encoded as %XX"},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    composer::WriteFile(dir / kAtlasCardsName, composer::Bytes(c.text.begin(), c.text.end()));
    try {
      ReadAtlasCards(dir / kAtlasCardsName);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const CorruptFileError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find((dir / c.message).string()), std::string::npos)
          << c.name << ": " << message;
    }
  }
  testing::TempDir empty;
  EXPECT_TRUE(ReadAtlasCards(empty / kAtlasCardsName).empty()) << "no file, no cards";
}

// A path in another encoding than UTF-8 (Latin-1 folder names on Linux)
// keeps its bytes through atlas.json, so that the next run finds its card
// and its links still lead to its files.
TEST(AtlasCards, PathsThatAreNotUtf8KeepTheirBytes) {
  testing::TempDir dir;
  AtlasCard card = Card("/g/caf\xE9 100%/TR00", 1);
  card.Map = "caf\xE9 100%/TR000/TR00-map.png";
  card.Name = "TR\xFF";
  WriteAtlasCards(dir / kAtlasCardsName, std::vector{card, Card("/g/TR01", 2)});
  EXPECT_EQ(ReadAtlasCards(dir / kAtlasCardsName), (std::vector{card, Card("/g/TR01", 2)}));
  EXPECT_NE(
      ReadText(dir / kAtlasCardsName).find(R"("bytes": "caf%E9%20100%25/TR000/TR00-map.png")"),
      std::string::npos);
}

TEST(AtlasCards, ThePageEscapesTextAndEncodesLinks) {
  testing::TempDir dir;
  AtlasCard card = Card("/g/<b>&\"x\"/TR00", 1);
  // In a relative link, a raw # would start a fragment and cut the path short, so it becomes %23
  // while the slashes stay.
  card.Map = "my tracks #1/TR000/TR00-map.png";
  card.Page = "r\xC3\xA9sum\xC3\xA9/TR00.html";
  card.Glb = "file:///D:/a b/TR00.glb";
  card.Folder = "c:d/TR000/";
  card.Name = "TR\xFF";  // a file name in another encoding
  AtlasCard failed = Card("/g/TR01", 0, "TR01.TRK: expected <4> & \"5\"");
  WriteAtlasPage(dir / kAtlasPageName, std::vector{card, failed});
  const std::string page = ReadText(dir / kAtlasPageName);
  // Bytes outside ASCII are percent-encoded one by one in links, so the two-byte C3 A9 becomes
  // %C3%A9. In page text, the byte FF, which cannot occur in UTF-8, is replaced by U+FFFD, the
  // bytes EF BF BD.
  for (const char* expected :
       {"/g/&lt;b&gt;&amp;&quot;x&quot;/TR00", "src=\"my%20tracks%20%231/TR000/TR00-map.png\"",
        "href=\"r%C3%A9sum%C3%A9/TR00.html\"", "href=\"file:///D:/a%20b/TR00.glb\"",
        "href=\"c%3Ad/TR000/\"", "<h2>TR\xEF\xBF\xBD</h2>", "expected &lt;4&gt; &amp; &quot;5&quot;"}) {
    EXPECT_NE(page.find(expected), std::string::npos) << expected;
  }
  EXPECT_EQ(page.find("<b>"), std::string::npos);
}

// Tracks converted into an output root: links relative to it; without one,
// the atlas goes into the folder that holds the first track's output folder.
TEST(AtlasCards, CardsOfABatchLinkTheirFilesRelativeToTheAtlas) {
  testing::TempDir dir;
  const std::filesystem::path root = dir / "out";
  const TrackJob nfs2 = ResolveTrackJob(dir / "games" / "TR00.TRK", root);
  const TrackJob nfs3 = ResolveTrackJob(dir / "games" / "ZZZTR00.TRK");
  EXPECT_EQ(AtlasFolder(root, std::vector{nfs2}), root);
  // The order of the jobs decides here: nfs3 comes first and its output folder is games/ZZZTR00,
  // while the output of nfs2 lies under the root.
  EXPECT_EQ(AtlasFolder({}, std::vector{nfs3, nfs2}), dir / "games");

  TrackOutcome converted;
  converted.Superblocks = 3;
  converted.Polygons = 120;
  const AtlasCard card = CardOf(nfs2, converted, root);
  EXPECT_EQ(card.Name, "TR00");
  EXPECT_EQ(card.Game, "Need for Speed II");
  // The track path is the key by which later runs find this card, so it must not depend on the
  // folder the command was started from.
  EXPECT_TRUE(std::filesystem::path(card.Track).is_absolute()) << card.Track;
  EXPECT_TRUE(card.Track.ends_with("TR00.TRK")) << card.Track;
  EXPECT_EQ(card.Superblocks, 3);
  EXPECT_EQ(card.Polygons, 120);
  EXPECT_EQ(card.Folder, "TR000/");
  EXPECT_EQ(card.Map, "TR000/TR00-map.png");
  EXPECT_EQ(card.Page, "TR000/TR00.html");
  EXPECT_EQ(card.Glb, "TR000/TR00.glb");
  EXPECT_EQ(card.Failure, std::nullopt);

  TrackOutcome failed;
  failed.Failure = "cannot open ZTR00.COL: No such file or directory";
  const AtlasCard failedCard = CardOf(nfs3, failed, dir / "games");
  EXPECT_EQ(failedCard.Game, "Need for Speed 3 PlayStation");
  EXPECT_EQ(failedCard.Map, "ZZZTR00/ZZZTR00-map.png");
  EXPECT_EQ(failedCard.Failure, (dir / "games" / "ZZZTR00.TRK").string() +
                                    ": cannot open ZTR00.COL: No such file or directory")
      << "the failure line of the command line";
}

}  // namespace
}  // namespace morvane
