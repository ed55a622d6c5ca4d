#pragma once
// Which three-byte sequences occur in each stretch of a block's texts, so that a keyword scan
// reads only the stretches that may hold its keyword. A text holds a keyword of three bytes or
// more only if its stretch holds every three-byte sequence of the keyword (ASCII letters folded
// on both sides, as the scan folds them). Each stretch keeps one bit per hash of a sequence:
// a stretch may pass for a sequence it lacks (two sequences share a bit), never fail for one it
// holds. At about 64 KB of texts a stretch, a rare keyword of six letters or more passes one
// stretch in a few hundred, and the filter costs 2 KB a stretch, 3% of the texts.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "search/index_list.h"

namespace vl {

class StretchFilter {
 public:
  static constexpr std::size_t kStretchBytes = std::size_t(1) << 16;
  static constexpr std::size_t kBits = std::size_t(1) << 14;

  explicit StretchFilter(const TextBlocks::Block& block);
  std::size_t MemoryBytes() const;

 private:
  friend class KeywordSequences;
  // The first text of each stretch, then the block's count of texts.
  std::vector<std::uint32_t> firsts_;
  // kBits / 64 words a stretch.
  std::vector<std::uint64_t> bits_;
};

// The three-byte sequences of an ASCII keyword, as filter bits.
class KeywordSequences {
 public:
  explicit KeywordSequences(std::string_view keyword);
  // Whether the keyword has a sequence to filter by (three bytes or more).
  bool Filters() const { return !bits_.empty(); }
  // Calls texts(a, b) for each range of texts in [k0, k1) of the filter's block whose stretches
  // may hold the keyword, neighbouring stretches joined, in order.
  template <typename Fn>
  void ForTextsThatMayHold(const StretchFilter& filter, std::size_t k0, std::size_t k1,
                           Fn&& texts) const;

 private:
  bool MayHold(const StretchFilter& filter, std::size_t stretch) const;

  std::vector<std::uint32_t> bits_;
};

// The filters of an index's folder texts and names, block by block, as far as they are made.
struct IndexFilters {
  std::vector<StretchFilter> folders;
  std::vector<StretchFilter> names;

  std::size_t MemoryBytes() const;
};

template <typename Fn>
void KeywordSequences::ForTextsThatMayHold(const StretchFilter& filter, std::size_t k0,
                                           std::size_t k1, Fn&& texts) const {
  const auto& firsts = filter.firsts_;
  std::size_t s =
      std::size_t(std::upper_bound(firsts.begin(), firsts.end() - 1, std::uint32_t(k0)) -
                  firsts.begin()) -
      1;
  std::size_t from = k0;  // the start of the texts that may hold the keyword, not yet given
  bool open = false;
  for (; s + 1 < firsts.size() && firsts[s] < k1; ++s) {
    if (MayHold(filter, s)) {
      if (!open) from = std::max<std::size_t>(k0, firsts[s]);
      open = true;
    } else if (open) {
      texts(from, std::size_t(firsts[s]));
      open = false;
    }
  }
  if (open) texts(from, k1);
}

}  // namespace vl
