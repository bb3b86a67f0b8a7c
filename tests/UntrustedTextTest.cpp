// Text quoted from files and paths in messages: one line, nothing a
// terminal acts on, valid UTF-8, short.

#include <gtest/gtest.h>

#include <string>

#include "model/Errors.h"

namespace morvane {
namespace {

struct ShownCase {
  const char* Name;
  std::string Text;
  std::size_t MostBytes;
  std::string Shown;
};

TEST(UntrustedText, EscapesReplacesAndShortens) {
  using namespace std::string_literals;
  const ShownCase cases[] = {
      {"plain text and other scripts stay", "0002 object 3 Ærø Документы", 100,
       "0002 object 3 Ærø Документы"},
      {"a newline, a NUL and a carriage return", "a\nb\0c\r"s, 100, "a\\u000Ab\\u0000c\\u000D"},
      {"a terminal's escape sequence", "\x1b[2J\x1b]0;title\x07", 100,
       "\\u001B[2J\\u001B]0;title\\u0007"},
      {"DEL and the C1 controls", "\x7f\xc2\x85\xc2\x9b", 100, "\\u007F\\u0085\\u009B"},
      {"line separators and direction overrides", "a\u2028b\u202ec\u2066d", 100,
       "a\\u2028b\\u202Ec\\u2066d"},
      {"bytes of another encoding", "TR\xe9\xff.TRK", 100, "TR\uFFFD\uFFFD.TRK"},
      {"overlong forms and surrogates", "\xc0\xaf\xed\xa0\x80", 100,
       "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"a sequence cut short at the end", "ab\xe2\x82", 100, "ab\uFFFD\uFFFD"},
      {"text of exactly the limit", "0123456789", 10, "0123456789"},
      {"text beyond the limit", "0123456789A", 10, "0123456..."},
      {"a cut between characters, never inside one", "ab\u00e9\u00e9\u00e9\u00e9\u00e9", 10,
       "ab\u00e9\u00e9..."},
      {"a cut never splits an escape", "abc\n\n", 10, "abc..."},
  };
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string shown = UntrustedText(c.Text, c.MostBytes);
    EXPECT_EQ(shown, c.Shown);
    EXPECT_LE(shown.size(), c.MostBytes);
    // Shown once, it is shown again unchanged.
    EXPECT_EQ(UntrustedText(shown, c.MostBytes), shown);
  }
}

TEST(UntrustedText, AMegabyteNameBecomesAShortLine) {
  const std::string shown = UntrustedText(std::string(1 << 20, '\n'));
  EXPECT_LE(shown.size(), kMostQuotedBytes);
  EXPECT_TRUE(shown.ends_with("..."));
}

}  // namespace
}  // namespace morvane
