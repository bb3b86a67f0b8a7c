#include "model/Fnv1a64Beside.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace morvane {

Fnv1a64Beside::~Fnv1a64Beside() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  pieceCame_.notify_one();
}

void Fnv1a64Beside::Add(std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    if (filling_.empty()) filling_.resize(kPieceSize);
    const std::size_t count = std::min(bytes.size(), kPieceSize - filled_);
    std::memcpy(filling_.data() + filled_, bytes.data(), count);
    filled_ += count;
    bytes = bytes.subspan(count);
    if (filled_ == kPieceSize) HandOver();
  }
}

void Fnv1a64Beside::HandOver() {
  std::unique_lock lock(mutex_);
  pieceHashed_.wait(lock, [this] { return waiting_.size() < kPiecesAhead; });
  waiting_.push_back(std::move(filling_));
  filling_.clear();
  filled_ = 0;
  if (!spare_.empty()) {
    filling_ = std::move(spare_.back());
    spare_.pop_back();
  }
  if (!thread_.joinable()) thread_ = std::jthread([this] { HashPieces(); });
  lock.unlock();
  pieceCame_.notify_one();
}

void Fnv1a64Beside::HashPieces() {
  std::unique_lock lock(mutex_);
  for (;;) {
    pieceCame_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    std::vector<uint8_t> piece = std::move(waiting_.front());
    waiting_.pop_front();
    hashing_ = true;
    lock.unlock();
    hash_.Add(piece);
    lock.lock();
    hashing_ = false;
    spare_.push_back(std::move(piece));
    pieceHashed_.notify_one();
  }
}

uint64_t Fnv1a64Beside::Value() {
  if (thread_.joinable()) {
    std::unique_lock lock(mutex_);
    pieceHashed_.wait(lock, [this] { return waiting_.empty() && !hashing_; });
  }
  // The thread waits for a piece: the hash is the caller's until it hands one.
  hash_.Add(std::span(filling_).first(filled_));
  filled_ = 0;
  return hash_.Value();
}

}  // namespace morvane
