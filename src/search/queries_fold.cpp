#include "search/queries_fold.h"

#include <algorithm>
#include <string>
#include <vector>

#include "search/case_fold.h"

namespace vl {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::size_t kMinRunsPerPart = std::size_t(1) << 12;
constexpr std::size_t kMinFoldersPerPart = std::size_t(1) << 14;

// What a folder gives the names of its runs.
struct FolderTest {
  bool holds = false;           // the folder holds the keyword: every entry matches
  bool ends_with_head = false;  // the folder ends with the keyword up to its last "\"
};

// What a keyword asks of folders and names; buffer is scratch room for folded text.
class FoldedPlan {
 public:
  explicit FoldedPlan(std::string_view keyword)
      : keyword_(FoldText(keyword)),
        matches_nothing_(keyword.empty() ||
                         keyword.find_first_of(std::string_view("\r\n\0", 3)) != kNone) {
    needs_non_ascii_ = !IsAscii(keyword_);
    const std::size_t cut = keyword_.rfind('\\');
    if (cut == kNone) return;
    head_ = keyword_.substr(0, cut + 1);
    tail_ = keyword_.substr(cut + 1);
  }

  bool MatchesNothing() const { return matches_nothing_; }
  // The keyword folds to a text with a character past ASCII, which no path of ASCII alone
  // holds, since ASCII folds to ASCII. (Some keywords fold to ASCII: "K", the Kelvin sign, is
  // "k".) Nearly every path on a disk is ASCII, so most runs are passed over without a fold.
  bool NeedsNonAscii() const { return needs_non_ascii_; }
  // A keyword without "\" never spans the join of folder and name; one with "\" only does.
  bool ReadsNames(const FolderTest& folder) const {
    return !folder.holds && (head_.empty() || (folder.ends_with_head && !tail_.empty()));
  }

  FolderTest TestFolder(std::string_view folder, std::string& buffer) const {
    Fold(folder, buffer);
    const std::string_view folded = buffer;
    return {folded.find(keyword_) != kNone,
            !head_.empty() && folded.size() >= head_.size() &&
                folded.substr(folded.size() - head_.size()) == head_};
  }

  bool TestName(std::string_view name, std::string& buffer) const {
    Fold(name, buffer);
    if (head_.empty()) return buffer.find(keyword_) != kNone;
    return std::string_view(buffer).substr(0, tail_.size()) == tail_;
  }

 private:
  static void Fold(std::string_view text, std::string& buffer) {
    buffer.clear();
    AppendFolded(text, buffer);
  }

  std::string keyword_;
  bool matches_nothing_;
  bool needs_non_ascii_ = false;
  std::string head_;
  std::string tail_;
};

// Calls fn(k) for each text k of texts [k0, k1) of block that holds a byte past ASCII, in
// order. The block's bytes are read a stretch at a time, not a text at a time: nearly every
// text on a disk is ASCII.
template <typename Fn>
void ForNonAsciiTexts(const TextBlocks::Block& block, std::size_t k0, std::size_t k1, Fn&& fn) {
  const std::uint32_t* starts = block.starts.data();
  const std::string_view bytes = block.Bytes().substr(0, starts[k1]);
  for (std::size_t i = AsciiBefore(bytes, starts[k0]); i < bytes.size();) {
    const std::size_t k =
        std::size_t(std::upper_bound(starts + k0, starts + k1 + 1, i) - starts) - 1;
    fn(k);
    i = AsciiBefore(bytes, starts[k + 1]);
  }
}

// The same over texts [from, to) of texts, with fn given the texts' own numbers.
template <typename Fn>
void ForNonAsciiTexts(const TextBlocks& texts, std::size_t from, std::size_t to, Fn&& fn) {
  const auto& blocks = texts.Blocks();
  if (from >= to) return;
  for (std::size_t b = texts.BlockOf(from); b < blocks.size() && blocks[b].first < to; ++b) {
    const TextBlocks::Block& block = blocks[b];
    ForNonAsciiTexts(block, std::max(from, block.first) - block.first,
                     std::min(to, block.End()) - block.first,
                     [&](std::size_t k) { fn(block.first + k); });
  }
}

void ScanRun(const IndexList& index, const FoldedPlan& plan, std::size_t r, std::string& buffer,
             Rows& rows) {
  const IndexList::Run& run = index.Runs()[r];
  const FolderTest folder = plan.TestFolder(index.FolderText(run.folder), buffer);
  if (!folder.holds && !plan.ReadsNames(folder)) return;
  const std::size_t end = index.RunEnd(r);
  for (std::size_t e = run.first; e < end; ++e) {
    if (folder.holds || plan.TestName(index.Name(e), buffer)) rows.push_back(std::uint32_t(e));
  }
}

// The runs [r0, r1); past_ascii marks the folders whose text is not ASCII alone, or is null
// when the keyword folds to ASCII (every run is then tested).
void ScanRuns(const IndexList& index, const FoldedPlan& plan,
              const std::atomic<std::uint8_t>* past_ascii, std::size_t r0, std::size_t r1,
              Rows& rows) {
  if (r0 >= r1) return;
  std::string buffer;
  if (past_ascii == nullptr) {
    for (std::size_t r = r0; r < r1; ++r) ScanRun(index, plan, r, buffer, rows);
    return;
  }
  // A path of ASCII alone folds to ASCII and cannot hold the keyword: only the runs whose
  // folder or one of whose names is past ASCII are tested.
  const auto& runs = index.Runs();
  std::vector<std::size_t> names;
  ForNonAsciiTexts(index.Names(), runs[r0].first, index.RunEnd(r1 - 1),
                   [&](std::size_t e) { names.push_back(e); });
  std::size_t next_name = 0;
  for (std::size_t r = r0; r < r1; ++r) {
    const std::size_t end = index.RunEnd(r);
    bool tested = past_ascii[runs[r].folder].load(std::memory_order_relaxed) != 0;
    for (; next_name < names.size() && names[next_name] < end; ++next_name) tested = true;
    if (tested) ScanRun(index, plan, r, buffer, rows);
  }
}

}  // namespace

void FindFoldedKeyword(const IndexList& index, std::string_view keyword, Rows& rows,
                       ScanScratch& scratch) {
  rows.clear();
  const FoldedPlan plan(keyword);
  if (plan.MatchesNothing() || index.Empty()) return;
  std::atomic<std::uint8_t>* past_ascii = nullptr;
  if (plan.NeedsNonAscii()) {
    const std::size_t folders = index.FolderCount();
    past_ascii = scratch.Marks(folders);
    const unsigned parts = scratch.Parts(folders, kMinFoldersPerPart);
    ForkJoin(parts, scratch.Threads(), [&](unsigned p) {
      ForNonAsciiTexts(index.Folders(), folders * p / parts, folders * (p + 1) / parts,
                       [&](std::size_t f) { past_ascii[f].store(1, std::memory_order_relaxed); });
    });
  }
  const std::size_t runs = index.Runs().size();
  const unsigned parts = scratch.Parts(runs, kMinRunsPerPart);
  scratch.PartRows(parts - 1);
  ForkJoin(parts, scratch.Threads(), [&](unsigned p) {
    Rows& out = scratch.PartRows(p);
    out.clear();
    ScanRuns(index, plan, past_ascii, runs * p / parts, runs * (p + 1) / parts, out);
  });
  for (unsigned p = 0; p < parts; ++p) {
    const Rows& part = scratch.PartRows(p);
    rows.insert(rows.end(), part.begin(), part.end());
  }
}

void FindFoldedKeywordAmong(const IndexList& index, std::string_view keyword,
                            const Rows& candidates, Rows& rows) {
  rows.clear();
  const FoldedPlan plan(keyword);
  if (plan.MatchesNothing()) return;
  std::string buffer;
  std::size_t run = kNone;
  FolderTest folder;
  for (std::uint32_t e : candidates) {
    const std::size_t r = index.RunOf(e);
    if (r != run) {
      run = r;
      folder = plan.TestFolder(index.FolderText(index.Runs()[r].folder), buffer);
    }
    if (folder.holds || (plan.ReadsNames(folder) && plan.TestName(index.Name(e), buffer))) {
      rows.push_back(e);
    }
  }
}

}  // namespace vl
