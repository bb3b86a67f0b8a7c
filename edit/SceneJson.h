#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace morvane::edit {

// Checked access to the JSON of an edited file: every member is looked up
// with the type it must have, and anything else is a CorruptFileError that
// names the file, the object ("meshes[2].primitives[0]") and what was
// expected.
class SceneJson {
 public:
  SceneJson(std::string fileName, const nlohmann::json& root)
      : fileName_(std::move(fileName)), root_(root) {}

  const std::string& FileName() const { return fileName_; }
  const nlohmann::json& Root() const { return root_; }

  [[noreturn]] void Fail(const std::string& where, const std::string& expected) const;

  // The array `key` of `object`; an empty one when absent.
  const nlohmann::json& Array(const nlohmann::json& object, const char* key,
                              const std::string& where) const;

  // A whole number from 0 to the largest int32_t; `absent` when the member
  // is missing and that is allowed.
  int32_t Index(const nlohmann::json& object, const char* key, const std::string& where,
                std::optional<int32_t> absent = std::nullopt) const;

  // A string; empty when absent.
  std::string Text(const nlohmann::json& object, const char* key, const std::string& where) const;

  // Element `index` of the top-level array `key`, an object.
  const nlohmann::json& Element(const char* key, int32_t index, const std::string& where) const;

 private:
  std::string fileName_;
  const nlohmann::json& root_;
};

}  // namespace morvane::edit
