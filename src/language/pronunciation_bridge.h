#pragma once
// The loose search's bridge between the ekavian and the ijekavian spelling of
// a word: the pairs of one text, folded, and the patterns that a folded field
// stands for in the other pronunciation.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/pronunciation_pairs.h"

namespace biblija {

// Text that stands for a field in the other pronunciation. It counts where
// the line goes on from it as one of words (sorted, each begins with shown,
// none with another), or anywhere when words is empty; what matched is shown.
struct TwinPattern {
  std::string shown;
  std::vector<std::string> words;
  bool operator==(const TwinPattern&) const = default;
};

class PronunciationBridge {
 public:
  explicit PronunciationBridge(const std::vector<WordPair>& pairs);

  // The folded pairs as lines "twin<TAB>word", sorted: what a store keeps,
  // and a bridge read back from them (nullopt when they are not such lines).
  const std::string& lines() const { return lines_; }
  static std::optional<PronunciationBridge> fromLines(std::string lines);

  // The patterns a folded field also stands for. Each word of the field that
  // a blank or a sign follows names a whole word; the field's last word, when
  // the field ends with it, is the beginning of a word ("вер" stands for the
  // words of the text whose twins begin with "вер", such as "вјера").
  std::vector<TwinPattern> twinPatterns(std::string_view foldedField) const;

 private:
  PronunciationBridge() = default;
  // Where a pair's two words stand in lines_.
  struct Pair {
    std::uint32_t twin, twinSize, word, wordSize;
  };
  std::string_view twin(const Pair& p) const { return std::string_view(lines_).substr(p.twin, p.twinSize); }
  std::string_view word(const Pair& p) const { return std::string_view(lines_).substr(p.word, p.wordSize); }

  std::string lines_;
  std::vector<Pair> byTwin_;  // in the order of lines_, sorted by twin
};

}  // namespace biblija
