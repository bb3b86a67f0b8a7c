#include "atlas/AtlasPage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "model/Errors.h"
#include "model/FileAccess.h"
#include "model/ForwardReader.h"
#include "model/OutputFile.h"
#include "web/HtmlText.h"

namespace morvane {
namespace {

using nlohmann::json;

constexpr const char* kCardsKey = "cards";
constexpr const char* kBytesKey = "bytes";

// A card's text as atlas.json keeps it: as it is when it is UTF-8, else (a
// path in another encoding, which JSON cannot hold) as {"bytes": "..."}
// with every byte but printable ASCII percent-encoded, so that the key and
// the links keep the path's own bytes from run to run.
json TextJson(const std::string& text) {
  try {
    json(text).dump();
    return text;
  } catch (const json::type_error&) {
    std::string encoded;
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte > 0x20 && byte < 0x7F && c != '%') {
        encoded += c;
      } else {
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
        encoded += escaped;
      }
    }
    return {{kBytesKey, encoded}};
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

json CardJson(const AtlasCard& card) {
  json value = {{"track", TextJson(card.Track)},
                {"name", TextJson(card.Name)},
                {"game", card.Game},
                {"superblocks", card.Superblocks},
                {"polygons", card.Polygons},
                {"folder", TextJson(card.Folder)},
                {"map", TextJson(card.Map)},
                {"page", TextJson(card.Page)},
                {"glb", TextJson(card.Glb)}};
  if (card.Failure) value["failure"] = *card.Failure;
  return value;
}

// Reads card `number` (from 1) of the file `name`; a field that is not as
// the atlas writes it is a CorruptFileError naming the file, the card and
// the field. Missing fields and fields of another type are json errors,
// which the caller names.
class CardReader {
 public:
  CardReader(const std::string& name, std::size_t number, const json& card)
      : name_(name), number_(number), card_(card) {}

  AtlasCard Card() const {
    AtlasCard card;
    card.Track = Text("track");
    card.Name = Text("name");
    card.Game = card_.at("game").get<std::string>();
    card.Superblocks =
        static_cast<int32_t>(Count("superblocks", std::numeric_limits<int32_t>::max()));
    card.Polygons = Count("polygons", std::numeric_limits<int64_t>::max());
    card.Folder = Text("folder");
    card.Map = Text("map");
    card.Page = Text("page");
    card.Glb = Text("glb");
    if (card_.contains("failure")) card.Failure = card_.at("failure").get<std::string>();
    return card;
  }

 private:
  [[noreturn]] void Fail(const char* field, const std::string& expected) const {
    throw CorruptFileError(
        name_ + ": card " + std::to_string(number_) + ": \"" + field + "\": expected " + expected,
        ErrorPlace(name_, {}, "the atlas's cards"));
  }

  // Only whole numbers in range: converting any other JSON number would be
  // undefined (1e300) or wrong (-5).
  int64_t Count(const char* field, int64_t most) const {
    const json& value = card_.at(field);
    const bool inRange =
        (value.is_number_unsigned() && value.get<uint64_t>() <= uint64_t(most)) ||
        (value.is_number_integer() && value.get<int64_t>() >= 0 && value.get<int64_t>() <= most);
    if (!inRange) {
      Fail(field, "a whole number from 0 to " + std::to_string(most) + ", not " +
                      UntrustedText(value.dump()));
    }
    return value.get<int64_t>();
  }

  std::string Text(const char* field) const {
    const json& value = card_.at(field);
    if (!value.is_object()) return value.get<std::string>();
    const std::string encoded = value.at(kBytesKey).get<std::string>();
    std::string bytes;
    for (std::size_t k = 0; k < encoded.size(); ++k) {
      if (encoded[k] != '%') {
        bytes += encoded[k];
        continue;
      }
      const int high = k + 2 < encoded.size() ? HexDigit(encoded[k + 1]) : -1;
      const int low = high >= 0 ? HexDigit(encoded[k + 2]) : -1;
      if (low < 0) Fail(field, "bytes percent-encoded as %XX");
      bytes += static_cast<char>(high * 16 + low);
      k += 2;
    }
    return bytes;
  }

  const std::string& name_;
  std::size_t number_;
  const json& card_;
};

void WriteText(const std::filesystem::path& file, const std::string& text,
               std::span<const std::filesystem::path> inputs) {
  OutputFile out(file, inputs);
  out.Write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  out.Commit();
}

// A link as a URL: every byte but letters, digits, "-._~" and the '/'
// between names percent-encoded, so that names with spaces, '#', '?', ':'
// or letters of any language stay one relative link; a file URL (a folder
// on another drive) keeps its ':'s ("file:///D:/...").
std::string LinkUrl(std::string_view path) {
  const bool fileUrl = path.starts_with("file:");
  std::string url;
  for (const char c : path) {
    // A plain char may be signed, and a negative value would be widened and print as eight hex
    // digits instead of two.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
        c == '-' || c == '.' || c == '_' || c == '~' || c == '/' || (fileUrl && c == ':')) {
      url += c;
    } else {
      // Room for '%', two hex digits and the terminating zero. A space becomes "%20", a '%' in a
      // name becomes "%25", and a two-byte UTF-8 letter such as "ä" becomes "%C3%A4".
      char encoded[4];
      std::snprintf(encoded, sizeof encoded, "%%%02X", byte);
      url += encoded;
    }
  }
  return url;
}

// Card text as the page shows it: valid UTF-8, escaped.
std::string Text(const std::string& text) { return EscapedHtml(ValidUtf8(text)); }

// The result includes its quotes, so callers put it straight after "href=" or "src=". URL encoding
// comes first, since it works on the raw bytes of the path, and HTML escaping is applied to the
// finished URL.
std::string Href(std::string_view path) { return "\"" + EscapedHtml(LinkUrl(path)) + "\""; }

constexpr const char* kPageHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Track atlas</title>
<style>
body { font-family: sans-serif; margin: 1.5em; background: #f3f3f1; color: #222; }
.cards { display: grid; grid-template-columns: repeat(auto-fill, minmax(16em, 1fr)); gap: 1em; }
.card { background: #fff; border: 1px solid #ccc; border-radius: 6px; padding: 0.8em; }
.card img { width: 100%; height: 14em; object-fit: contain; display: block; background: #282c30; }
.card h2 { margin: 0.4em 0 0.1em; font-size: 1.2em; }
.card p { margin: 0.2em 0; }
.track { color: #666; font-size: 0.8em; word-break: break-all; }
.failed { border-color: #c33; }
.failure { color: #a11; font-family: monospace; white-space: pre-wrap; word-break: break-word; }
</style>
</head>
<body>
<h1>Track atlas</h1>
)";

// A failed card shows its name, game, track and error line, but no map, counts or links, so those
// fields need not be filled in when Failure is set.
std::string CardHtml(const AtlasCard& card) {
  std::string html = card.Failure ? "<article class=\"card failed\">\n" : "<article class=\"card\">\n";
  if (!card.Failure) {
    html += "<a href=" + Href(card.Page) + "><img src=" + Href(card.Map) + " alt=\"Map of " +
            Text(card.Name) + "\"></a>\n";
  }
  html += "<h2>" + Text(card.Name) + "</h2>\n";
  html += "<p class=\"game\">" + Text(card.Game) + "</p>\n";
  html += "<p class=\"track\">" + Text(card.Track) + "</p>\n";
  if (card.Failure) {
    html += "<p class=\"failure\">" + Text(*card.Failure) + "</p>\n";
  } else {
    html += "<p class=\"counts\">" + std::to_string(card.Superblocks) + " superblocks, " +
            std::to_string(card.Polygons) + " polygons</p>\n";
    html += "<p class=\"links\"><a href=" + Href(card.Page) + ">Viewer</a> · <a href=" +
            Href(card.Glb) + ">.glb</a> · <a href=" + Href(card.Folder) + ">Folder</a></p>\n";
  }
  return html + "</article>\n";
}

}  // namespace

// Works on its own copy of the kept cards. With kept A and B and converted B and C, the result is
// A, the new B, and C. Cards appended here are searched too, so if `converted` names a track
// twice, the later card wins.
std::vector<AtlasCard> MergeCards(std::vector<AtlasCard> kept, std::span<const AtlasCard> converted) {
  for (const AtlasCard& card : converted) {
    const auto same = std::find_if(kept.begin(), kept.end(),
                                   [&](const AtlasCard& old) { return old.Track == card.Track; });
    if (same != kept.end()) {
      *same = card;
    } else {
      kept.push_back(card);
    }
  }
  // Tracks compare byte by byte, so the order of the cards does not depend on the order of
  // conversion or on the locale.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const AtlasCard& a, const AtlasCard& b) { return a.Track < b.Track; });
  return kept;
}

std::vector<AtlasCard> ReadAtlasCards(const std::filesystem::path& file) {
  // The atlas's own file is never a link: one at its name (shipped in a
  // track pack beside the tracks) is not read, and is replaced.
  std::error_code error;
  if (!std::filesystem::exists(file, error) || IsLink(file)) return {};
  ForwardReader reader(file);
  const std::span<const uint8_t> bytes = reader.ReadRest("the atlas's cards");
  const std::string name = PathText(file);
  json document;
  try {
    document = json::parse(bytes.begin(), bytes.end());
  } catch (const json::parse_error& parseError) {
    const auto offset = static_cast<int64_t>(parseError.byte > 0 ? parseError.byte - 1 : 0);
    char hex[24];
    std::snprintf(hex, sizeof hex, "0x%llX", static_cast<unsigned long long>(offset));
    throw CorruptFileError(name + ": at byte " + std::to_string(offset) + " (" + hex +
                               "): expected the atlas's cards as JSON text",
                           ErrorPlace(name, {}, "the atlas's cards", offset));
  }
  std::vector<AtlasCard> cards;
  try {
    for (const json& value : document.at(kCardsKey)) {
      cards.push_back(CardReader(name, cards.size() + 1, value).Card());
    }
  } catch (const json::exception& fieldError) {
    throw CorruptFileError(name + ": card " + std::to_string(cards.size() + 1) +
                               ": expected the atlas's cards (\"" + kCardsKey +
                               "\": track, name, game, counts and links): " + fieldError.what(),
                           ErrorPlace(name, {}, "the atlas's cards"));
  }
  return cards;
}

void WriteAtlasCards(const std::filesystem::path& file, std::span<const AtlasCard> cards,
                     std::span<const std::filesystem::path> inputs) {
  json list = json::array();
  for (const AtlasCard& card : cards) list.push_back(CardJson(card));
  const json document = {{kCardsKey, list}};
  // Failure lines are UTF-8 (UntrustedText); anything else that is not
  // gets replacement characters rather than failing the atlas.
  WriteText(file, document.dump(2, ' ', false, json::error_handler_t::replace) + "\n", inputs);
}

void WriteAtlasPage(const std::filesystem::path& file, std::span<const AtlasCard> cards,
                    std::span<const std::filesystem::path> inputs) {
  const auto failed = std::count_if(cards.begin(), cards.end(),
                                    [](const AtlasCard& card) { return card.Failure.has_value(); });
  std::string html = kPageHead;
  html += "<p class=\"summary\">" + std::to_string(cards.size()) +
          (cards.size() == 1 ? " track" : " tracks");
  if (failed > 0) html += " (" + std::to_string(failed) + " failed)";
  html += ". Each map is the track's road seen from above, north up.</p>\n<main class=\"cards\">\n";
  for (const AtlasCard& card : cards) html += CardHtml(card);
  html += "</main>\n</body>\n</html>\n";
  WriteText(file, html, inputs);
}

void UpdateAtlas(const std::filesystem::path& folder, std::span<const AtlasCard> converted,
                 std::span<const std::filesystem::path> inputs) {
  const std::vector<AtlasCard> cards =
      MergeCards(ReadAtlasCards(folder / kAtlasCardsName), converted);
  WriteAtlasCards(folder / kAtlasCardsName, cards, inputs);
  WriteAtlasPage(folder / kAtlasPageName, cards, inputs);
}

}  // namespace morvane
