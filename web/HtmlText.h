#pragma once

#include <string>
#include <string_view>

namespace morvane {

// The text with bytes that are not valid UTF-8 (a file name in another
// encoding) replaced by replacement characters, as in the .glb.
std::string ValidUtf8(const std::string& text);

// The text safe inside an HTML element or a double-quoted attribute: &, <,
// > and " escaped.
std::string EscapedHtml(std::string_view text);

}  // namespace morvane
