#include "language/word_index.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "language/forms_rules.h"
#include "language/forms_table.h"
#include "library/catalogue.h"
#include "search/loose_fold.h"

namespace fs = std::filesystem;

namespace biblija {
namespace {

constexpr int kPageBits = 10;
constexpr int kLineBits = 15;

// Reads a serialized index line by line; every call fails softly.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}
  std::optional<std::string_view> line() {
    const std::size_t end = rest_.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return line;
  }
  bool atEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

template <typename Number>
std::optional<Number> number(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "name count", as the index's section lines stand.
std::optional<std::size_t> section(std::optional<std::string_view> line, std::string_view name) {
  if (!line || !line->starts_with(name) || line->size() <= name.size() + 1 || (*line)[name.size()] != ' ')
    return std::nullopt;
  return number<std::size_t>(line->substr(name.size() + 1));
}

// Splits text at sep; empty text gives no parts.
std::vector<std::string_view> parts(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const std::size_t at = text.find(sep);
    out.push_back(text.substr(0, at));
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
    if (text.empty()) out.emplace_back();
  }
  return out;
}

bool isWordOfLetters(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), isLetter) && lowercased(text) == text;
}

}  // namespace

VerseKey verseKey(const VerseLinePlace& place) {
  if (place.page >= kMostIndexedPages || place.line >= kMostIndexedLines)
    throw std::runtime_error("a book folder or page of the library is too large for the word index");
  return (VerseKey(place.row) << (kPageBits + kLineBits)) | (place.page << kLineBits) | place.line;
}

VerseLinePlace verseLinePlace(VerseKey key) {
  return {int(key >> (kPageBits + kLineBits)), (key >> kLineBits) & (kMostIndexedPages - 1),
          key & (kMostIndexedLines - 1)};
}

WordIndex::WordIndex(std::vector<IndexedWord> words, std::vector<IndexedForm> forms, RunningWords running)
    : words_(std::move(words)), forms_(std::move(forms)), running_(running), formsOfWord_(words_.size()), ownVerses_(words_.size()) {
  for (std::uint32_t f = 0; f < forms_.size(); ++f) {
    // A name's entry beside the word ("Душа" beside душа) makes no other word.
    std::vector<std::uint32_t> common;
    for (const FormOwner& owner : forms_[f].owners)
      if (!words_[owner.word].properName) common.push_back(owner.word);
    if (common.size() == 1) ownVerses_[common[0]] += forms_[f].verses.size();
    for (const FormOwner& owner : forms_[f].owners) formsOfWord_[owner.word].push_back(f);
  }
}

const IndexedForm* WordIndex::find(std::string_view form) const {
  const auto at = std::lower_bound(forms_.begin(), forms_.end(), form,
                                   [](const IndexedForm& f, std::string_view text) { return f.text < text; });
  return at != forms_.end() && at->text == form ? &*at : nullptr;
}

std::vector<std::uint32_t> WordIndex::wordsWithStem(std::string_view lowerStem) const {
  std::vector<std::uint32_t> found;
  for (std::uint32_t w = 0; w < words_.size(); ++w)
    if (words_[w].stem.size() == lowerStem.size() && lowercased(words_[w].stem) == lowerStem) found.push_back(w);
  return found;
}

std::vector<std::uint32_t> WordIndex::formsFoldedAs(std::string_view foldedForm) const {
  std::vector<std::uint32_t> found;
  std::string buffer;
  for (std::uint32_t f = 0; f < forms_.size(); ++f)
    if (foldInto(forms_[f].text, buffer) == foldedForm) found.push_back(f);
  return found;
}

std::string WordIndex::serialized() const {
  std::string out = "words " + std::to_string(words_.size()) + "\n";
  for (const IndexedWord& word : words_)
    out.append(std::to_string(int(word.properName) | int(word.auxiliary) << 1)).append("\t").append(word.stem).append("\n");
  out.append("forms " + std::to_string(forms_.size()) + "\n");
  for (const IndexedForm& form : forms_) {
    out.append(form.text).append("\t");
    for (std::size_t k = 0; k < form.owners.size(); ++k)
      out.append(k ? "," : "").append(std::to_string(form.owners[k].word)).append(".").append(
          std::to_string(form.owners[k].kept));
    out.append("\t");
    VerseKey previous = 0;
    for (std::size_t k = 0; k < form.verses.size(); ++k) {  // each the step from the one before
      out.append(k ? "," : "").append(std::to_string(form.verses[k] - previous));
      previous = form.verses[k];
    }
    out.append("\n");
  }
  out.append("running " + std::to_string(running_.all) + "\n");
  out.append("owned " + std::to_string(running_.withOwners) + "\n");
  return out;
}

std::optional<WordIndex> WordIndex::fromSerialized(std::string_view bytes) {
  Reader in(bytes);
  const auto wordCount = section(in.line(), "words");
  if (!wordCount || *wordCount > bytes.size()) return std::nullopt;
  std::vector<IndexedWord> words;
  words.reserve(*wordCount);
  for (std::size_t k = 0; k < *wordCount; ++k) {
    const auto line = in.line();
    if (!line || line->size() < 3 || (*line)[1] != '\t' || (*line)[0] < '0' || (*line)[0] > '3') return std::nullopt;
    const int flags = (*line)[0] - '0';
    words.push_back({std::string(line->substr(2)), bool(flags & 1), bool(flags & 2)});
    if (words.back().stem.empty()) return std::nullopt;
  }
  const auto formCount = section(in.line(), "forms");
  if (!formCount || *formCount > bytes.size()) return std::nullopt;
  std::vector<IndexedForm> forms;
  forms.reserve(*formCount);
  for (std::size_t k = 0; k < *formCount; ++k) {
    const auto line = in.line();
    if (!line) return std::nullopt;
    const std::vector<std::string_view> fields = parts(*line, '\t');
    if (fields.size() != 3 || !isWordOfLetters(fields[0]) || (!forms.empty() && forms.back().text >= fields[0]))
      return std::nullopt;
    IndexedForm form{std::string(fields[0]), {}, {}};
    for (const std::string_view owner : parts(fields[1], ',')) {
      const std::size_t dot = owner.find('.');
      const auto word = number<std::uint32_t>(owner.substr(0, dot));
      const auto kept = dot == std::string_view::npos ? std::nullopt : number<std::uint32_t>(owner.substr(dot + 1));
      if (!word || !kept || *word >= words.size()) return std::nullopt;
      form.owners.push_back({*word, *kept});
    }
    // Each verse the step from the one before: read straight, for an index
    // holds some 700,000 of them.
    const std::string_view steps = fields[2];
    form.verses.reserve(std::size_t(std::count(steps.begin(), steps.end(), ',')) + 1);
    VerseKey previous = 0;
    for (const char *p = steps.data(), *end = p + steps.size(); p < end; ++p) {
      VerseKey delta = 0;
      const auto [next, error] = std::from_chars(p, end, delta);
      if (error != std::errc() || (next != end && *next != ',') || (!form.verses.empty() && delta == 0) ||
          delta > ~VerseKey(0) - previous || verseLinePlace(previous + delta).row >= kBookCount)
        return std::nullopt;
      form.verses.push_back(previous += delta);
      p = next;
    }
    if (form.verses.empty() || steps.ends_with(',')) return std::nullopt;
    forms.push_back(std::move(form));
  }
  const auto running = section(in.line(), "running");
  const auto owned = section(in.line(), "owned");
  if (!running || !owned || !in.atEnd()) return std::nullopt;
  return WordIndex(std::move(words), std::move(forms), {*running, *owned});
}

WordIndex makeWordIndex(const fs::path& library, const HunspellDictionary& dictionary,
                        const std::function<void(int)>& progress) {
  // The forms of the text and their verses, book by book: half the work.
  struct Occurrences {
    std::vector<VerseKey> verses;
    std::size_t count = 0;
    std::string capitalised;  // as the text writes it with a capital, if it ever does
  };
  std::map<std::string, Occurrences> versesOf;
  std::size_t runningWords = 0;
  int lastRow = -1;
  std::string word;
  forEachVerse(library, [&](const VerseLinePlace& place, std::string_view text) {
    if (place.row != lastRow && progress) progress(place.row * 50 / kBookCount);
    lastRow = place.row;
    const VerseKey key = verseKey(place);
    for (std::size_t i = 0; i < text.size();) {
      std::size_t j = i;
      while (j < text.size() && isLetter(text[j])) ++j;
      if (j > i) {
        ++runningWords;
        const std::string_view written = text.substr(i, j - i);
        Occurrences& found = versesOf[lowercased(written)];
        if (found.capitalised.empty() && lowercased(written) != written) found.capitalised = written;
        ++found.count;
        if (found.verses.empty() || found.verses.back() != key) found.verses.push_back(key);
      }
      i = j + 1;
    }
  });

  // The words each form belongs to: the other half.
  std::vector<IndexedWord> words;
  std::unordered_map<std::string, std::uint32_t> wordOfStem;
  const auto wordNamed = [&](const std::string& stem) {
    const auto [at, added] = wordOfStem.try_emplace(stem, std::uint32_t(words.size()));
    if (added) words.push_back({stem, lowercased(stem) != stem, isAuxiliaryWord(stem)});
    return at->second;
  };
  std::unordered_map<std::string, std::vector<std::uint32_t>> tableWordsOf;  // a form of the table: its words
  for (const LinkedForms& row : linkedForms())
    for (const std::string& form : row.forms) tableWordsOf[form].push_back(wordNamed(row.word));

  std::vector<IndexedForm> forms;
  forms.reserve(versesOf.size());
  std::size_t done = 0;
  std::size_t runningWithOwners = 0;
  for (auto& [text, occurrences] : versesOf) {
    if (progress && ++done % 2048 == 0) progress(50 + int(done * 50 / versesOf.size()));
    IndexedForm form{text, std::move(occurrences.verses), {}};
    const auto own = [&form](std::uint32_t word, std::uint32_t kept) {
      const auto at = std::find_if(form.owners.begin(), form.owners.end(),
                                   [word](const FormOwner& o) { return o.word == word; });
      if (at == form.owners.end())
        form.owners.push_back({word, kept});
      else
        at->kept = std::max(at->kept, kept);
    };
    if (!isFunctionWord(text)) {
      // The form as the dictionary knows it, or else as the old spelling's
      // rules rewrite it; names' entries are reached by the form as the text
      // capitalises it.
      std::vector<HunspellDictionary::Reading> readings = dictionary.readings(text);
      for (const std::string& modern : modernSpellings(text)) {
        if (!readings.empty()) break;
        readings = dictionary.readings(modern);
      }
      if (!occurrences.capitalised.empty()) {
        const std::vector<HunspellDictionary::Reading> named = dictionary.readings(occurrences.capitalised);
        readings.insert(readings.end(), named.begin(), named.end());
      }
      for (const HunspellDictionary::Reading& reading : readings) {
        // The letters of the stem that the form keeps: all but what its suffix strips.
        const std::string& stem = dictionary.entry(reading.entry).stem;
        const std::size_t stripped = reading.suffix < 0 ? 0 : dictionary.suffix(reading.suffix).strip.size();
        own(wordNamed(stem), std::uint32_t(stem.size() - std::min(stripped, stem.size())));
      }
      if (const auto table = tableWordsOf.find(text); table != tableWordsOf.end())
        for (const std::uint32_t w : table->second) own(w, std::uint32_t(text.size()));
    }
    if (!form.owners.empty()) runningWithOwners += occurrences.count;
    std::sort(form.owners.begin(), form.owners.end(),
              [](const FormOwner& a, const FormOwner& b) { return a.word < b.word; });
    forms.push_back(std::move(form));
  }
  if (progress) progress(100);
  return WordIndex(std::move(words), std::move(forms), {runningWords, runningWithOwners});
}

}  // namespace biblija
