/*
 * Cuts each block of texts into stretches and keeps, for each stretch, a bit set of hashed
 * three-byte windows with ASCII letters folded. KeywordSequences hashes a keyword's windows with
 * the same Fold and BitOf, so MayHold can rule a stretch out when any keyword bit is clear there.
 * IndexFilters only totals the memory its filters hold.
 */
#include "search/text_filter.h"

#include <algorithm>

namespace vl {
namespace {

constexpr unsigned char Fold(unsigned char c) {
  // Setting the 0x20 bit lowers only 'A'..'Z'. Every other byte, those above 0x7F included, passes
  // unchanged, so text and keyword fold alike.
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c | 0x20) : c;
}

// The bit of the sequence ending in the low byte of the last three bytes seen.
std::uint32_t BitOf(std::uint32_t sequence) {
  // The 24 low bits are multiplied modulo 2^32 and the top 14 bits are kept, giving a bit in [0,
  // 16384).
  return std::uint32_t((sequence & 0xFFFFFF) * 0x9E3779B1u) >> 18;
}
// The shift and kBits must change together: 32 - 18 = 14 bits address exactly kBits bits.
static_assert(StretchFilter::kBits == std::size_t(1) << (32 - 18));

}  // namespace

StretchFilter::StretchFilter(const TextBlocks::Block& block) {
  const std::size_t count = block.Count();
  const auto& starts = block.starts;
  for (std::size_t k = 0; k < count; ++k) {
    // A new stretch starts at the first text lying kStretchBytes or more past the current
    // stretch's first text, so stretches end only between texts. With texts of 40 KB each, texts
    // 0, 2, 4 and so on start stretches.
    if (firsts_.empty() || starts[k] - starts[firsts_.back()] >= kStretchBytes) {
      firsts_.push_back(std::uint32_t(k));
    }
  }
  // This sentinel makes stretch s cover texts [firsts_[s], firsts_[s+1]), and firsts_.size() - 1
  // the stretch count. An empty block therefore has no stretches, and starts must have an entry at
  // index count.
  firsts_.push_back(std::uint32_t(count));
  const std::size_t words = kBits / 64;
  bits_.assign((firsts_.size() - 1) * words, 0);
  const auto* bytes = reinterpret_cast<const unsigned char*>(block.bytes.data());
  for (std::size_t s = 0; s + 1 < firsts_.size(); ++s) {
    std::uint64_t* bits = bits_.data() + s * words;
    const std::size_t end = starts[firsts_[s + 1]];
    std::size_t i = starts[firsts_[s]];
    // A stretch of fewer than three bytes keeps every bit clear, so any keyword that filters
    // passes over it.
    if (end - i < 3) continue;
    // Primes two bytes so that each later step hashes the window ending at i: end - start - 2
    // windows in all.
    std::uint32_t sequence = std::uint32_t(Fold(bytes[i])) << 8 | Fold(bytes[i + 1]);
    for (i += 2; i < end; ++i) {
      sequence = sequence << 8 | Fold(bytes[i]);
      const std::uint32_t bit = BitOf(sequence);
      bits[bit / 64] |= std::uint64_t(1) << (bit % 64);
    }
  }
}

std::size_t StretchFilter::MemoryBytes() const {
  // Counts capacity, not size, so reserved but unused room is included.
  return firsts_.capacity() * sizeof(std::uint32_t) + bits_.capacity() * sizeof(std::uint64_t);
}

KeywordSequences::KeywordSequences(std::string_view keyword) {
  for (std::size_t i = 2; i < keyword.size(); ++i) {
    // Packs bytes i-2..i high to low, as the constructor's sequence does, so equal windows give
    // equal bits.
    const auto* at = reinterpret_cast<const unsigned char*>(keyword.data() + i - 2);
    bits_.push_back(
        BitOf(std::uint32_t(Fold(at[0])) << 16 | std::uint32_t(Fold(at[1])) << 8 | Fold(at[2])));
  }
  // Duplicates are dropped so MayHold tests each bit once. A keyword under three bytes leaves
  // bits_ empty.
  std::sort(bits_.begin(), bits_.end());
  bits_.erase(std::unique(bits_.begin(), bits_.end()), bits_.end());
}

bool KeywordSequences::MayHold(const StretchFilter& filter, std::size_t stretch) const {
  // Each stretch owns kBits / 64 = 256 consecutive words.
  const std::uint64_t* bits = filter.bits_.data() + stretch * (StretchFilter::kBits / 64);
  for (std::uint32_t bit : bits_) {
    // One clear bit proves the stretch lacks that window. Set bits may come from other windows, so
    // true means only "may hold".
    if ((bits[bit / 64] & (std::uint64_t(1) << (bit % 64))) == 0) return false;
  }
  return true;
}

std::size_t IndexFilters::MemoryBytes() const {
  std::size_t bytes = 0;
  for (const auto* filters : {&folders, &names}) {
    for (const StretchFilter& filter : *filters) bytes += filter.MemoryBytes();
  }
  return bytes;
}

}  // namespace vl
