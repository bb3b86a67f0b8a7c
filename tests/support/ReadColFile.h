#pragma once

#include <exception>

#include "col/ColDocument.h"
#include "col/ColTrack.h"
#include "support/OpenInput.h"

namespace morvane::testing {

// A .COL file read and entered as a conversion does it: the document part by
// part, then what it gives the track; a read that fails is entered as far as
// it got before its error is thrown, so that Document and Track show what the
// conversion had at the error.
struct ColFileRead {
  ColDocument Document;
  ColTrack Track;

  void From(OpenInput& input) {
    std::exception_ptr failedRead;
    try {
      ReadColSections(input.reader, input.isNfs3, Document);
    } catch (...) {
      failedRead = std::current_exception();
    }
    Track = BuildColTrack(Document, input.reader.FileName(), input.Log());
    if (failedRead) std::rethrow_exception(failedRead);
  }
};

// The composed bytes read as a whole document and written back.
inline composer::Bytes RewrittenCol(const composer::Bytes& bytes, bool isNfs3) {
  ForwardReader reader("TR00.COL", bytes);
  return WriteColDocument(ReadColDocument(reader, isNfs3));
}

}  // namespace morvane::testing
