#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "composer/TrackComposer.h"
#include "model/Conversion.h"
#include "model/ForwardReader.h"
#include "support/TempDir.h"

namespace morvane::testing {

// A composed input file opened as the file being parsed by a fresh
// conversion whose log lines are collected.
class ReaderHarness {
 public:
  ReaderHarness(const composer::Bytes& bytes, bool isNfs3, const std::string& name = "TR00.COL")
      : path_(dir_ / name) {
    composer::WriteFile(path_, bytes);
    reader_ = std::make_unique<ForwardReader>(path_);
    conversion_ = std::make_unique<Conversion>(
        isNfs3, dir_.Path(), [this](const std::string& line) { log_.push_back(line); });
    conversion_->Model.Input = reader_.get();
  }

  Conversion& C() { return *conversion_; }
  TrackModel& Model() { return conversion_->Model; }
  ForwardReader& In() { return *reader_; }
  const std::vector<std::string>& Log() const { return log_; }
  const std::string FileName() const { return path_.string(); }

 private:
  TempDir dir_;
  std::filesystem::path path_;
  std::vector<std::string> log_;
  std::unique_ptr<ForwardReader> reader_;
  std::unique_ptr<Conversion> conversion_;
};

// The message of the error `action` throws, or a test failure.
template <typename Error, typename Action>
std::string MessageOf(Action action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  ADD_FAILURE() << "no error of the expected type thrown";
  return {};
}

}  // namespace morvane::testing
