/*
 * Repairs and escapes text for a page in two independent steps; the repair comes first where both
 * are needed.
 */
#include "web/HtmlText.h"

#include <nlohmann/json.hpp>

namespace morvane {

std::string ValidUtf8(const std::string& text) {
  // Dumping with the replace handler swaps bad bytes instead of throwing; parsing then undoes the
  // JSON quotes and escapes.
  return nlohmann::json::parse(
             nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
      .get<std::string>();
}

std::string EscapedHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace morvane
