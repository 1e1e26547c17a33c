#include "language/pronunciation_pairs.h"

#include <algorithm>

#include "search/loose_fold.h"

namespace biblija {
namespace {

// Windows-1251 small letters of Serbian Cyrillic that the patterns name.
constexpr char kE = '\xE5', kI = '\xE8', kJ = '\xBC';
constexpr char kL = '\xEB', kLj = '\x9A', kN = '\xED', kNj = '\x9C';
constexpr char kT = '\xF2', kTj = '\x9E', kD = '\xE4', kDj = '\x90';
constexpr std::string_view kVowels = "\xE0\xE5\xE8\xEE\xF3";  // а е и о у

// A jotated consonant and the plain one its ekavian twin has.
constexpr std::pair<char, char> kJotated[] = {{kLj, kL}, {kNj, kN}, {kTj, kT}, {kDj, kD}};

bool isConsonant(char c) { return isLetter(c) && c != kJ && kVowels.find(c) == std::string_view::npos; }

// One change from the ijekavian to the ekavian form: the letters [at, at + length)
// of the ijekavian form become replacement.
struct Change {
  std::size_t at;
  std::size_t length;
  std::string replacement;
  bool jotated;
};

std::vector<Change> changesIn(std::string_view ijekavian) {
  std::vector<Change> changes;
  for (std::size_t i = 0; i + 1 < ijekavian.size(); ++i) {
    const bool afterConsonant = i > 0 && isConsonant(ijekavian[i - 1]);
    if (afterConsonant && ijekavian.substr(i).starts_with("\xE8\xBC\xE5"))  // ије
      changes.push_back({i, 3, {kE}, false});
    else if (afterConsonant && ijekavian.substr(i).starts_with("\xBC\xE5"))  // је
      changes.push_back({i, 2, {kE}, false});
    for (auto [jotated, plain] : kJotated)
      if (ijekavian[i] == jotated && ijekavian[i + 1] == kE) changes.push_back({i, 2, {plain, kE}, true});
  }
  return changes;
}

// An ekavian form of an ijekavian one and what made it.
struct Variant {
  std::string form;
  bool trueYat = false;                              // a "(и)је" became "е"
  std::vector<std::pair<std::size_t, std::size_t>> jotatedSpans;  // in the ijekavian form
};

// The ekavian forms made by one to three changes that do not overlap.
constexpr std::size_t kMostChanges = 3;
constexpr std::size_t kMostPlaces = 8;

std::vector<Variant> ekavianVariants(std::string_view ijekavian) {
  std::vector<Change> changes = changesIn(ijekavian);
  if (changes.size() > kMostPlaces) changes.resize(kMostPlaces);
  std::vector<Variant> variants;
  std::vector<const Change*> chosen;
  const auto walk = [&](auto&& self, std::size_t next) -> void {
    if (!chosen.empty()) {
      Variant v;
      std::size_t from = 0;
      for (const Change* c : chosen) {
        v.form.append(ijekavian.substr(from, c->at - from)).append(c->replacement);
        from = c->at + c->length;
        if (c->jotated)
          v.jotatedSpans.emplace_back(c->at, c->at + c->length);
        else
          v.trueYat = true;
      }
      v.form.append(ijekavian.substr(from));
      variants.push_back(std::move(v));
    }
    if (chosen.size() == kMostChanges) return;
    for (std::size_t k = next; k < changes.size(); ++k) {
      if (!chosen.empty() && changes[k].at < chosen.back()->at + chosen.back()->length) continue;
      chosen.push_back(&changes[k]);
      self(self, k + 1);
      chosen.pop_back();
    }
  };
  walk(walk, 0);
  return variants;
}

// The ijekavian forms whose ekavian variants might include an ekavian word:
// each "е" after a consonant as "је" or "ије", after л, н, т, д also jotated.
std::vector<std::string> ijekavianCandidates(std::string_view ekavian) {
  std::vector<std::string> forms;
  std::vector<std::string> current{std::string(ekavian)};
  for (std::size_t i = ekavian.size(); i-- > 1;) {  // from the end, so that earlier positions stay put
    if (ekavian[i] != kE || !isConsonant(ekavian[i - 1])) continue;
    std::vector<std::string> next = current;
    for (const std::string& form : current) {
      if (next.size() > 64) break;
      next.push_back(form.substr(0, i) + kJ + form.substr(i));
      next.push_back(form.substr(0, i) + kI + kJ + form.substr(i));
      for (auto [jotated, plain] : kJotated)
        if (ekavian[i - 1] == plain) next.push_back(form.substr(0, i - 1) + jotated + form.substr(i));
    }
    current = std::move(next);
  }
  for (std::size_t k = 1; k < current.size(); ++k) forms.push_back(current[k]);
  return forms;
}

using Reading = HunspellDictionary::Reading;

// The part of form that a reading keeps from its entry: neither the prefix
// nor the suffix it adds.
std::pair<std::size_t, std::size_t> keptPart(const HunspellDictionary& d, const Reading& r, std::size_t size) {
  const std::size_t begin = r.prefix < 0 ? 0 : d.prefix(r.prefix).add.size();
  const std::size_t end = size - (r.suffix < 0 ? 0 : d.suffix(r.suffix).add.size());
  return {begin, end};
}

bool sameAffix(const HunspellDictionary& d, std::int32_t a, std::int32_t b, bool suffix) {
  if (a < 0 || b < 0) return a == b;
  const HunspellDictionary::Affix& x = suffix ? d.suffix(a) : d.prefix(a);
  const HunspellDictionary::Affix& y = suffix ? d.suffix(b) : d.prefix(b);
  return x.flag == y.flag && x.strip == y.strip && x.add == y.add;
}

bool stemsAreTwins(std::string_view ijekavianStem, std::string_view ekavianStem) {
  for (const Variant& v : ekavianVariants(ijekavianStem))
    if (v.trueYat && v.form == ekavianStem) return true;
  return false;
}

// Whether reading i of the ijekavian form and reading e of the ekavian one
// make the same word, the forms differing as variant says.
bool twinReadings(const HunspellDictionary& d, const Reading& i, const Reading& e, const Variant& variant,
                  std::size_t ijekavianSize) {
  const auto [keptBegin, keptEnd] = keptPart(d, i, ijekavianSize);
  for (auto [begin, end] : variant.jotatedSpans)
    if (begin < keptBegin || end > keptEnd) return false;
  const HunspellDictionary::Entry& ie = d.entry(i.entry);
  const HunspellDictionary::Entry& ee = d.entry(e.entry);
  // Twin entries share their flags, unless the yat changes the paradigm too
  // (хтјети, хтио beside хтети, хтео): then neither has a partner with its
  // own flags. So "свет" ("holy") is no twin of "свијет" ("world"), whose
  // partner is the other "свет".
  if (variant.trueYat)
    return stemsAreTwins(ie.stem, ee.stem) &&
           (ie.flags == ee.flags || (!d.hasEntry(ee.stem, ie.flags) && !d.hasEntry(ie.stem, ee.flags)));
  return ie.flags == ee.flags && sameAffix(d, i.suffix, e.suffix, true) && sameAffix(d, i.prefix, e.prefix, false);
}

// Whether the two forms are twins, the ijekavian one the word of the text or
// the ekavian one. Where the forms differ by a jotated letter only, every
// reading on both sides must have its twin (нега "care" is no twin of њега,
// which is mostly "him"). Where the yat itself differs, the text's word needs
// one reading with a twin; but an ekavian form stands for several words more
// often ("мене" is "me" and "changes"), so each of its readings from an
// inflected entry must have its twin.
bool areTwins(const HunspellDictionary& d, const std::vector<Reading>& ijekavianReadings, std::size_t ijekavianSize,
              const std::vector<Reading>& ekavianReadings, const Variant& variant, bool ijekavianText) {
  const auto twin = [&](const Reading& i, const Reading& e) { return twinReadings(d, i, e, variant, ijekavianSize); };
  const auto hasTwinI = [&](const Reading& i) {
    return std::any_of(ekavianReadings.begin(), ekavianReadings.end(), [&](const Reading& e) { return twin(i, e); });
  };
  const auto hasTwinE = [&](const Reading& e) {
    return std::any_of(ijekavianReadings.begin(), ijekavianReadings.end(), [&](const Reading& i) { return twin(i, e); });
  };
  const auto inflected = [&](const Reading& e) { return !d.entry(e.entry).flags.empty(); };
  const bool everyI = std::all_of(ijekavianReadings.begin(), ijekavianReadings.end(), hasTwinI);
  const bool anyI = std::any_of(ijekavianReadings.begin(), ijekavianReadings.end(), hasTwinI);
  const bool everyE = std::all_of(ekavianReadings.begin(), ekavianReadings.end(), hasTwinE);
  const bool everyInflectedE = std::all_of(ekavianReadings.begin(), ekavianReadings.end(),
                                           [&](const Reading& e) { return !inflected(e) || hasTwinE(e); });
  if (!variant.trueYat) return everyI && everyE;
  return ijekavianText ? anyI : anyI && everyInflectedE;
}

// The ekavian twins of an ijekavian form the dictionary knows.
void addEkavianTwins(const HunspellDictionary& d, const std::string& word, const std::string& ijekavian,
                     std::vector<WordPair>& pairs) {
  const std::vector<Reading> readings = d.readings(ijekavian);
  if (readings.empty()) return;
  for (const Variant& v : ekavianVariants(ijekavian))
    if (v.form != word && areTwins(d, readings, ijekavian.size(), d.readings(v.form), v, true))
      pairs.push_back({word, v.form});
}

// The ijekavian twins of an ekavian word of the text.
void addIjekavianTwins(const HunspellDictionary& d, const std::string& word, std::vector<WordPair>& pairs) {
  const std::vector<Reading> readings = d.readings(word);
  if (readings.empty()) return;
  for (const std::string& ijekavian : ijekavianCandidates(word)) {
    const std::vector<Reading> ijekavianReadings = d.readings(ijekavian);
    if (ijekavianReadings.empty()) continue;
    for (const Variant& v : ekavianVariants(ijekavian))
      if (v.form == word && areTwins(d, ijekavianReadings, ijekavian.size(), readings, v, false)) {
        pairs.push_back({word, ijekavian});
        break;
      }
  }
}

// The share of a text's distinct words with ekavian twins from which the
// text counts as ijekavian: about a tenth in the Daničić–Karadžić text, next
// to none in an ekavian one.
constexpr std::size_t kIjekavianPerMille = 10;

// The modern form of an archaic "-ијех" / "-ијем" ending after a consonant.
std::string modernEnding(std::string_view word) {
  for (const char last : {'\xF5', '\xEC'}) {  // х, м
    const std::string archaic{kI, kJ, kE, last};
    if (word.size() > archaic.size() + 1 && word.ends_with(archaic) && isConsonant(word[word.size() - 5]))
      return std::string(word.substr(0, word.size() - 4)) + kI + last;
  }
  return {};
}

bool holdsJotatedOrYat(std::string_view word) {
  for (std::size_t i = 1; i < word.size(); ++i)
    if (word[i] == kE && (word[i - 1] == kJ || isConsonant(word[i - 1]))) return true;
  return false;
}

}  // namespace

std::vector<WordPair> pronunciationPairs(const std::vector<std::string>& words, const HunspellDictionary& d) {
  // A text is written in one pronunciation: its words are paired from that side.
  std::vector<WordPair> pairs;
  std::size_t paired = 0;
  for (const std::string& word : words) {
    if (!holdsJotatedOrYat(word)) continue;
    const std::size_t before = pairs.size();
    if (const std::string modern = modernEnding(word); !modern.empty() && !d.knows(word) && d.knows(modern)) {
      pairs.push_back({word, modern});
      addEkavianTwins(d, word, modern, pairs);
    } else {
      addEkavianTwins(d, word, word, pairs);
    }
    paired += pairs.size() != before;
  }
  if (paired * 1000 >= words.size() * kIjekavianPerMille && paired > 0) return pairs;
  pairs.clear();
  for (const std::string& word : words)
    if (holdsJotatedOrYat(word)) addIjekavianTwins(d, word, pairs);
  return pairs;
}

}  // namespace biblija
