#pragma once

#include <gtest/gtest.h>

#include <assimp/DefaultLogger.hpp>
#include <assimp/Importer.hpp>
#include <assimp/LogStream.hpp>
#include <assimp/scene.h>
#include <assimp/version.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace morvane::testing {

// Collects what Assimp logs as a warning or an error.
class CollectingStream : public Assimp::LogStream {
 public:
  explicit CollectingStream(std::vector<std::string>& lines) : lines_(lines) {}
  void write(const char* message) override { lines_.emplace_back(message); }

 private:
  std::vector<std::string>& lines_;
};

// Whether Assimp gives a textured LWO2 surface's colour (COLR) as its
// material's diffuse colour: 5.2 (Debian 12) does; 5.4 (Debian 13) makes
// every textured surface white.
inline bool ShowsLwoTexturedColour() {
  return aiGetVersionMajor() < 5 || (aiGetVersionMajor() == 5 && aiGetVersionMinor() < 4);
}

// Tests that import files with Assimp, an independent reader: an import
// fails the test when Assimp cannot load the file or says a word of warning.
class AssimpFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Assimp::DefaultLogger::create(nullptr, Assimp::Logger::NORMAL, 0);
    // The logger owns the stream and deletes it in kill().
    Assimp::DefaultLogger::get()->attachStream(new CollectingStream(complaints_),
                                               Assimp::Logger::Warn | Assimp::Logger::Err);
  }
  void TearDown() override { Assimp::DefaultLogger::kill(); }

  // Imports with no post-processing; fails on any warning or error.
  const aiScene* Import(Assimp::Importer& importer, const std::filesystem::path& path) {
    complaints_.clear();
    return ExpectClean(importer, importer.ReadFile(path.string(), 0), path.string());
  }
  const aiScene* Import(Assimp::Importer& importer, const std::vector<uint8_t>& bytes,
                        const char* format) {
    complaints_.clear();
    return ExpectClean(importer, importer.ReadFileFromMemory(bytes.data(), bytes.size(), 0, format),
                       std::string("bytes in memory (") + format + ")");
  }

  std::vector<std::string> complaints_;

 private:
  const aiScene* ExpectClean(const Assimp::Importer& importer, const aiScene* scene,
                             const std::string& what) {
    EXPECT_NE(scene, nullptr) << what << ": " << importer.GetErrorString();
    for (const std::string& complaint : complaints_) ADD_FAILURE() << what << ": Assimp: " << complaint;
    return scene;
  }
};

}  // namespace morvane::testing
