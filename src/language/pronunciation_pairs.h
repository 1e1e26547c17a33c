#pragma once
// Which words of a text have a twin in the other pronunciation of the old
// yat vowel: ekavian "човек", "вера", "лепота" beside ijekavian "човјек",
// "вјера", "љепота", decided word by word with the dictionary.
//
// Candidates come from the yat patterns: an ijekavian "ије" or "је" after a
// consonant stands for an ekavian "е", and a jotated "ље", "ње", "ће", "ђе"
// for "ле", "не", "те", "де". A candidate is the word's twin only when the
// dictionary knows both forms and makes them from twin entries:
//   - the entries' stems differ by the same yat patterns, and they share their
//     flags unless neither stem has a partner with the other's flags,
//   - a jotated pattern lies in the stem, not in an ending, and both entries
//     share their flags and the form its affixes;
// and the forms stand for nothing else where that would make false friends
// (see areTwins). So "свијет" pairs with "свет" (also "holy": the ekavian
// reader means either), while "њега" ("him", and "care") does not pair with
// "нега" ("care" alone), nor "поучавање" with the participle "поучаване".
// The archaic endings "-ијех" and "-ијем" of older texts pair with their
// modern "-их" and "-им" and with the ekavian twins of those.
//
// A text is paired from the side of its pronunciation: ijekavian when enough
// of its words have ekavian twins, else ekavian.
#include <string>
#include <string_view>
#include <vector>

#include "language/hunspell_dictionary.h"

namespace biblija {

// A word of the text (Windows-1251, small letters) and its twin.
struct WordPair {
  std::string word;
  std::string twin;
  bool operator==(const WordPair&) const = default;
};

// The twins of each word of words (distinct, in small letters), in the order
// of words; words without a twin are left out.
std::vector<WordPair> pronunciationPairs(const std::vector<std::string>& words, const HunspellDictionary& dictionary);

}  // namespace biblija
