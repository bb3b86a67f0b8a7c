#include "edit/SceneJson.h"

#include <limits>

#include "model/Errors.h"

namespace morvane::edit {

using nlohmann::json;

void SceneJson::Fail(const std::string& where, const std::string& expected) const {
  throw CorruptFileError(fileName_ + ": " + where + ": expected " + expected,
                         ErrorPlace(fileName_, where));
}

const json& SceneJson::Array(const json& object, const char* key, const std::string& where) const {
  static const json kEmpty = json::array();
  if (!object.is_object()) Fail(where, "a JSON object");
  const auto found = object.find(key);
  if (found == object.end()) return kEmpty;
  if (!found->is_array()) Fail(where + "." + key, "an array");
  return *found;
}

int32_t SceneJson::Index(const json& object, const char* key, const std::string& where,
                         std::optional<int32_t> absent) const {
  const auto found = object.find(key);
  if (found == object.end()) {
    if (absent) return *absent;
    Fail(where + "." + key, "a member");
  }
  if (!found->is_number_integer() || found->get<int64_t>() < 0 ||
      found->get<int64_t>() > std::numeric_limits<int32_t>::max()) {
    Fail(where + "." + key, "a whole number from 0 to 2147483647");
  }
  return static_cast<int32_t>(found->get<int64_t>());
}

std::string SceneJson::Text(const json& object, const char* key, const std::string& where) const {
  const auto found = object.find(key);
  if (found == object.end()) return {};
  if (!found->is_string()) Fail(where + "." + key, "a string");
  return found->get<std::string>();
}

const json& SceneJson::Element(const char* key, int32_t index, const std::string& where) const {
  const json& all = Array(root_, key, "the file");
  if (static_cast<std::size_t>(index) >= all.size()) {
    Fail(where, std::string("an index into ") + key + " (0 to " +
                    std::to_string(static_cast<int64_t>(all.size()) - 1) + "), not " +
                    std::to_string(index));
  }
  const json& element = all[static_cast<std::size_t>(index)];
  if (!element.is_object()) Fail(std::string(key) + "[" + std::to_string(index) + "]", "an object");
  return element;
}

}  // namespace morvane::edit
