#include "language/pronunciation_bridge.h"

#include <algorithm>
#include <map>
#include <set>

#include "search/loose_fold.h"

namespace biblija {
namespace {

// Patterns made from one field at most; a field of many short words could
// otherwise make a great many.
constexpr std::size_t kMostPatterns = 64;

// How much of word stands for the first length letters of its twin: the
// letters the two share before and after their difference map one to one,
// and a part that ends within the difference takes all of it.
std::size_t mappedLength(std::string_view word, std::string_view twin, std::size_t length) {
  std::size_t common = 0;
  while (common < word.size() && common < twin.size() && word[common] == twin[common]) ++common;
  if (length <= common) return length;
  std::size_t tail = 0;
  const std::size_t most = std::min(word.size(), twin.size()) - common;
  while (tail < most && word[word.size() - 1 - tail] == twin[twin.size() - 1 - tail]) ++tail;
  if (length >= twin.size() - tail) return word.size() - (twin.size() - length);
  return word.size() - tail;
}

// A piece of a field: a run of letters or of other characters.
struct Piece {
  std::string_view text;
  bool letters;
};

std::vector<Piece> piecesOf(std::string_view field) {
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < field.size();) {
    const bool letters = isLetter(field[i]);
    std::size_t j = i;
    while (j < field.size() && isLetter(field[j]) == letters) ++j;
    pieces.push_back({field.substr(i, j - i), letters});
    i = j;
  }
  return pieces;
}

// A way to spell a piece: what is looked for and, for a field's last word,
// the whole word that must follow.
struct Spelling {
  std::string shown;
  std::string word;
};

}  // namespace

PronunciationBridge::PronunciationBridge(const std::vector<WordPair>& pairs) {
  std::vector<std::pair<std::string, std::string>> folded;
  for (const WordPair& pair : pairs)
    if (std::string twin = biblija::folded(pair.twin), word = biblija::folded(pair.word); twin != word)
      folded.emplace_back(std::move(twin), std::move(word));
  std::sort(folded.begin(), folded.end());
  folded.erase(std::unique(folded.begin(), folded.end()), folded.end());
  for (const auto& [twin, word] : folded) lines_.append(twin).append(1, '\t').append(word).append(1, '\n');
  *this = *fromLines(std::move(lines_));
}

std::optional<PronunciationBridge> PronunciationBridge::fromLines(std::string lines) {
  PronunciationBridge bridge;
  bridge.lines_ = std::move(lines);
  const std::string_view text = bridge.lines_;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t tab = text.find('\t', at);
    const std::size_t end = text.find('\n', at);
    if (tab == std::string_view::npos || end == std::string_view::npos || tab > end) return std::nullopt;
    const Pair pair{std::uint32_t(at), std::uint32_t(tab - at), std::uint32_t(tab + 1), std::uint32_t(end - tab - 1)};
    if (!bridge.byTwin_.empty() && bridge.twin(bridge.byTwin_.back()) > bridge.twin(pair)) return std::nullopt;
    bridge.byTwin_.push_back(pair);
    at = end + 1;
  }
  return bridge;
}

std::vector<TwinPattern> PronunciationBridge::twinPatterns(std::string_view field) const {
  const std::vector<Piece> pieces = piecesOf(field);
  // The spellings made so far, the field's own first.
  std::vector<Spelling> spellings{{}};
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const Piece& piece = pieces[k];
    const bool beginning = piece.letters && k + 1 == pieces.size();
    std::vector<Spelling> ways{{std::string(piece.text), {}}};
    if (piece.letters) {
      const auto from = std::lower_bound(byTwin_.begin(), byTwin_.end(), piece.text,
                                         [this](const Pair& p, std::string_view t) { return twin(p) < t; });
      for (auto p = from; p != byTwin_.end() && twin(*p).starts_with(piece.text); ++p) {
        const std::string_view w = word(*p);
        if (beginning)
          ways.push_back({std::string(w.substr(0, mappedLength(w, twin(*p), piece.text.size()))), std::string(w)});
        else if (twin(*p) == piece.text)
          ways.push_back({std::string(w), {}});
      }
    }
    std::vector<Spelling> next;
    for (const Spelling& before : spellings)
      for (const Spelling& way : ways) {
        if (next.size() == kMostPatterns) break;
        next.push_back({before.shown + way.shown, way.word.empty() ? std::string() : before.shown + way.word});
      }
    spellings = std::move(next);
  }
  // One pattern for each shown text; a word that begins with another adds nothing.
  std::map<std::string, std::set<std::string>> words;
  for (const Spelling& s : spellings)
    if (s.shown != field) words[s.shown].insert(s.word.empty() ? s.shown : s.word);
  std::vector<TwinPattern> patterns;
  for (auto& [shown, whole] : words) {
    TwinPattern pattern{shown, {}};
    if (!whole.contains(shown))
      for (const std::string& word : whole)
        if (pattern.words.empty() || !word.starts_with(pattern.words.back())) pattern.words.push_back(word);
    patterns.push_back(std::move(pattern));
  }
  return patterns;
}

}  // namespace biblija
