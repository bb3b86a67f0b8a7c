#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "model/Fnv1a64.h"

namespace morvane {

// The 64-bit FNV-1a hash of bytes added piece by piece in order, as
// Fnv1a64 gives it, worked out on a thread of its own once the bytes come
// to more than a piece: FNV-1a takes a byte at a time, one multiplication
// after another, a tenth of the work of reading and entering a track's
// bytes, which the reading thread would otherwise do besides. The bytes are
// copied, a few pieces ahead of the hashing at most; fewer than a piece's
// worth are hashed by Value, without a thread.
class Fnv1a64Beside {
 public:
  static constexpr std::size_t kPieceSize = std::size_t{1} << 16;
  static constexpr std::size_t kPiecesAhead = 4;

  Fnv1a64Beside() = default;
  // Stops hashing (a conversion that fails before the end).
  ~Fnv1a64Beside();
  Fnv1a64Beside(const Fnv1a64Beside&) = delete;
  Fnv1a64Beside& operator=(const Fnv1a64Beside&) = delete;

  void Add(std::span<const uint8_t> bytes);
  // The hash of every byte added, once they are hashed.
  uint64_t Value();

 private:
  // Hands the filled piece to the hashing thread, which it starts at the
  // first piece, and takes an empty one, waiting while kPiecesAhead wait.
  void HandOver();
  void HashPieces();

  std::vector<uint8_t> filling_;  // kPieceSize bytes once begun, the first filled_ added
  std::size_t filled_ = 0;
  std::mutex mutex_;
  std::condition_variable pieceCame_;
  std::condition_variable pieceHashed_;
  std::deque<std::vector<uint8_t>> waiting_;
  std::vector<std::vector<uint8_t>> spare_;  // pieces hashed, to be filled again
  bool hashing_ = false;                     // the thread is busy with a piece taken from waiting_
  bool stopping_ = false;
  Fnv1a64 hash_;  // the hashing thread's once it runs
  std::jthread thread_;
};

}  // namespace morvane
