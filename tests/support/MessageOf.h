#pragma once

#include <gtest/gtest.h>

#include <string>

namespace morvane::testing {

// The message of the error that `action` throws, which must be of type E.
template <typename E, typename Action>
std::string MessageOf(Action action) {
  try {
    action();
  } catch (const E& error) {
    return error.what();
  }
  ADD_FAILURE() << "no error of the expected type thrown";
  return {};
}

}  // namespace morvane::testing
