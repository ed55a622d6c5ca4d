#include "search/text_filter.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace vl {
namespace {

// The ranges of texts in [k0, k1) that the filter lets through for keyword.
std::vector<std::pair<std::size_t, std::size_t>> Passed(const StretchFilter& filter,
                                                        std::string_view keyword, std::size_t k0,
                                                        std::size_t k1) {
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  KeywordSequences(keyword).ForTextsThatMayHold(
      filter, k0, k1, [&](std::size_t a, std::size_t b) { ranges.emplace_back(a, b); });
  return ranges;
}

TEST(StretchFilter, LetsThroughEveryTextThatHoldsTheKeywordAndNoTextOutsideTheRange) {
  // Texts of digits, about 4 KB each, so a block holds several stretches; the keyword, in another
  // case, is put into each text in turn, at its start, middle or end.
  std::mt19937 rng(5);
  constexpr std::size_t kTexts = 90;
  for (std::size_t round = 0; round < 3 * kTexts; ++round) {
    const std::size_t target = round / 3;
    TextBlocks texts;
    for (std::size_t k = 0; k < kTexts; ++k) {
      std::string text(3000 + rng() % 2000, char('0' + k % 10));
      if (k == target) text.insert(text.size() / 2 * (round % 3), "QuarTerly");
      texts.Append(text);
    }
    ASSERT_EQ(texts.Blocks().size(), 1u);
    const StretchFilter filter(texts.Blocks()[0]);
    const std::size_t k0 = rng() % (target + 1);
    const std::size_t k1 = target + 1 + rng() % (kTexts - target);
    const auto ranges = Passed(filter, "quarterly", k0, k1);
    bool found = false;
    std::size_t end = k0;
    for (const auto& [a, b] : ranges) {
      EXPECT_LE(end, a) << "ranges overlap or leave [k0, k1): target " << target;
      EXPECT_LT(a, b);
      end = b;
      found |= a <= target && target < b;
    }
    EXPECT_LE(end, k1);
    EXPECT_TRUE(found) << "target " << target << " in [" << k0 << ", " << k1 << ")";
    // A stretch lets through only what it may hold: a text of digits holds no letters at all.
    EXPECT_LE(ranges.size(), 1u);
    EXPECT_TRUE(Passed(filter, "zqxjv", 0, kTexts).empty());
  }
}

TEST(StretchFilter, AKeywordShorterThanASequenceIsNotFiltered) {
  EXPECT_FALSE(KeywordSequences("").Filters());
  EXPECT_FALSE(KeywordSequences("ab").Filters());
  EXPECT_TRUE(KeywordSequences("abc").Filters());
}

}  // namespace
}  // namespace vl
