#include "language/hunspell_dictionary.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "library/cp1251.h"
#include "library/library_error.h"
#include "library/page.h"

namespace fs = std::filesystem;

namespace biblija {
namespace {

// Debian's Serbian dictionary takes under 7 MB.
constexpr std::size_t kMaxDictionaryFileSize = std::size_t(64) << 20;

// Bounds far above what Debian's Serbian dictionary holds: 37,521 lines of
// affixes with 2 prefix rules; 251,549 entries of at most 2 flags, at most 4
// of one stem; 1,036 rules tried on one word form at most (see
// mostRulesTried). A lookup's work grows with the prefix rules, the rules
// tried and the entries of a stem, the memory with the lines: a dictionary
// past a bound is refused as it is read, before any lookup.
constexpr std::size_t kMostAffixLines = 400'000;
constexpr std::size_t kMostPrefixRules = 64;
constexpr std::size_t kMostRulesTried = 5'000;
constexpr std::size_t kMostEntries = 2'000'000;
constexpr std::size_t kMostFlags = 32;  // of one entry
constexpr std::size_t kMostEntriesOfOneStem = 64;

[[noreturn]] void refuse(const fs::path& file, std::size_t bound, std::string_view what) {
  throw std::runtime_error(file.string() + " holds more than " + std::to_string(bound) + " " + std::string(what) +
                           ", more than a Serbian dictionary does");
}

// At least the number of lines that splitLines finds in text.
std::size_t linesIn(std::string_view text) {
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    breaks += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
  return breaks + 1;
}

// The file's lines without the blanks at their ends; read only as a regular
// file of a bounded size, of mostLines lines at most.
std::vector<std::string> linesOf(const fs::path& file, std::size_t mostLines) {
  std::string buffer;
  std::vector<std::string_view> views;
  try {
    const std::string_view text = readWholeFile(file, buffer, kMaxDictionaryFileSize);
    if (linesIn(text) > mostLines) refuse(file, mostLines, "lines");
    splitLines(text, views);
  } catch (const LibraryError& error) {
    throw std::runtime_error(error.what());
  }
  std::vector<std::string> lines;
  lines.reserve(views.size());
  for (std::string_view line : views) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

std::vector<std::string> fieldsOf(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

std::optional<std::uint32_t> number(std::string_view text) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "0" stands for nothing; a continuation class after "/" is not used.
std::optional<std::string> affixText(std::string_view field) {
  field = field.substr(0, field.find('/'));
  if (field == "0") return std::string();
  return utf8ToCp1251(field);
}

// The most rules that a lookup of one word form tries (see readings): the
// suffix rules that add an ending of the form, and as many again for each
// prefix rule whose text begins the form. The texts that rules add to one
// form nest, so the longest of them counts the others.
std::size_t mostRulesTried(const std::unordered_map<std::string, std::size_t>& suffixesAdding,
                           const std::vector<HunspellDictionary::Affix>& prefixes) {
  std::size_t suffixes = 0;
  for (const auto& [add, rules] : suffixesAdding) {
    std::size_t tried = 0;
    for (std::size_t k = 0; k <= add.size(); ++k)
      if (const auto ending = suffixesAdding.find(add.substr(k)); ending != suffixesAdding.end()) tried += ending->second;
    suffixes = std::max(suffixes, tried);
  }
  std::size_t prefixesOfOneForm = 0;
  for (const HunspellDictionary::Affix& longest : prefixes)
    prefixesOfOneForm = std::max(prefixesOfOneForm, std::size_t(std::count_if(prefixes.begin(), prefixes.end(),
                                 [&](const HunspellDictionary::Affix& p) { return longest.add.starts_with(p.add); })));
  return (1 + prefixesOfOneForm) * suffixes;
}

bool hasFlag(const HunspellDictionary::Entry& entry, std::uint32_t flag) {
  return std::binary_search(entry.flags.begin(), entry.flags.end(), flag);
}

}  // namespace

HunspellDictionary::HunspellDictionary(const fs::path& aff, const fs::path& dic) {
  readAffixes(aff);
  readEntries(dic);
}

void HunspellDictionary::readAffixes(const fs::path& aff) {
  const std::vector<std::string> lines = linesOf(aff, kMostAffixLines);
  std::unordered_map<std::string, std::size_t> suffixesAdding;  // how many rules add each text
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string> fields = fieldsOf(lines[i]);
    if (fields.size() >= 2 && fields[0] == "SET" && fields[1] != "UTF-8")
      throw std::runtime_error(aff.string() + " is not in UTF-8");
    if (fields.size() >= 2 && fields[0] == "FLAG" && fields[1] != "num")
      throw std::runtime_error(aff.string() + " does not use numeric flags");
    if (fields.size() != 4 || (fields[0] != "SFX" && fields[0] != "PFX") || (fields[2] != "Y" && fields[2] != "N"))
      continue;
    const auto flag = number(fields[1]);
    const auto count = number(fields[3]);
    if (!flag || !count) continue;
    const bool suffix = fields[0] == "SFX";
    for (std::uint32_t k = 0; k < *count && i + 1 < lines.size(); ++k) {
      const std::vector<std::string> rule = fieldsOf(lines[++i]);
      if (rule.size() < 4 || rule[0] != fields[0] || rule[1] != fields[1]) continue;
      if (rule.size() > 4 && rule[4] != ".") continue;
      const auto strip = affixText(rule[2]);
      const auto add = affixText(rule[3]);
      if (!strip || !add) continue;
      Affix affix{*flag, *strip, *add, fields[2] == "Y"};
      if (suffix) {
        ++suffixesAdding[affix.add];
        suffixesByAdd_[affix.add][affix.strip].push_back(std::int32_t(suffixes_.size()));
        suffixes_.push_back(std::move(affix));
      } else {
        if (prefixes_.size() == kMostPrefixRules) refuse(aff, kMostPrefixRules, "prefix rules");
        prefixes_.push_back(std::move(affix));
      }
    }
  }
  if (mostRulesTried(suffixesAdding, prefixes_) > kMostRulesTried)
    refuse(aff, kMostRulesTried, "affix rules to try on one word form");
}

void HunspellDictionary::readEntries(const fs::path& dic) {
  const std::vector<std::string> lines = linesOf(dic, kMostEntries + 1);
  entries_.reserve(lines.size());
  for (std::size_t i = 1; i < lines.size(); ++i) {  // the first line is the count
    std::string_view line = lines[i];
    line = line.substr(0, line.find_first_of(" \t"));
    const std::size_t slash = line.find('/');
    const auto stem = utf8ToCp1251(line.substr(0, slash));
    if (!stem || stem->empty()) continue;
    Entry entry{*stem, {}};
    if (slash != std::string_view::npos) {
      std::string_view flags = line.substr(slash + 1);
      if (std::size_t(std::count(flags.begin(), flags.end(), ',')) >= kMostFlags)
        refuse(dic, kMostFlags, "flags on one entry");
      while (!flags.empty()) {
        const std::size_t comma = flags.find(',');
        if (const auto flag = number(flags.substr(0, comma))) entry.flags.push_back(*flag);
        flags = comma == std::string_view::npos ? std::string_view() : flags.substr(comma + 1);
      }
      std::sort(entry.flags.begin(), entry.flags.end());
    }
    std::vector<std::uint32_t>& ofStem = entriesByStem_[entry.stem];
    if (ofStem.size() == kMostEntriesOfOneStem) refuse(dic, kMostEntriesOfOneStem, "entries of one stem");
    ofStem.push_back(std::uint32_t(entries_.size()));
    entries_.push_back(std::move(entry));
  }
  for (const auto& [stem, indices] : entriesByStem_) stems_.push_back(stem);
  std::sort(stems_.begin(), stems_.end());
}

void HunspellDictionary::addReadingsOf(std::string_view base, std::int32_t prefix, std::vector<Reading>& out) const {
  const Affix* const pfx = prefix < 0 ? nullptr : &prefixes_[std::size_t(prefix)];
  const auto addEntries = [&](const std::string& stem, std::int32_t suffix) {
    const auto found = entriesByStem_.find(stem);
    if (found == entriesByStem_.end()) return;
    const Affix* const sfx = suffix < 0 ? nullptr : &suffixes_[std::size_t(suffix)];
    if (pfx && sfx && !(pfx->cross && sfx->cross)) return;
    for (const std::uint32_t index : found->second) {
      const Entry& e = entries_[index];
      if ((!sfx || hasFlag(e, sfx->flag)) && (!pfx || hasFlag(e, pfx->flag))) out.push_back({index, suffix, prefix});
    }
  };
  addEntries(std::string(base), -1);
  std::string stem;  // one buffer for every stem tried
  for (std::size_t k = 0; k <= base.size(); ++k) {
    const auto byStrip = suffixesByAdd_.find(std::string(base.substr(base.size() - k)));
    if (byStrip == suffixesByAdd_.end()) continue;
    const std::string_view kept = base.substr(0, base.size() - k);
    const auto& strips = byStrip->second;
    // Where fewer stems begin with kept than rules strip texts for the
    // ending (kept is most of a word: there are few), the stems are tried:
    // many rules that add one text then cost a form no more.
    const auto first = std::lower_bound(stems_.begin(), stems_.end(), kept);
    auto last = first;
    while (last != stems_.end() && last->starts_with(kept) && std::size_t(last - first) <= strips.size()) ++last;
    if (std::size_t(last - first) <= strips.size()) {
      for (auto s = first; s != last; ++s)
        if (const auto rules = strips.find(std::string(s->substr(kept.size()))); rules != strips.end()) {
          stem.assign(*s);
          for (const std::int32_t rule : rules->second) addEntries(stem, rule);
        }
      continue;
    }
    for (const auto& [strip, rules] : strips) {
      stem.assign(kept).append(strip);
      if (!entriesByStem_.contains(stem)) continue;
      for (const std::int32_t rule : rules) addEntries(stem, rule);
    }
  }
}

bool HunspellDictionary::hasEntry(std::string_view stem, const std::vector<std::uint32_t>& flags) const {
  const auto found = entriesByStem_.find(std::string(stem));
  if (found == entriesByStem_.end()) return false;
  return std::any_of(found->second.begin(), found->second.end(),
                     [&](std::uint32_t index) { return entries_[index].flags == flags; });
}

std::vector<HunspellDictionary::Reading> HunspellDictionary::readings(std::string_view form) const {
  std::vector<Reading> out;
  addReadingsOf(form, -1, out);
  for (std::size_t p = 0; p < prefixes_.size(); ++p) {
    const Affix& pfx = prefixes_[p];
    if (form.starts_with(pfx.add) && form.size() > pfx.add.size())
      addReadingsOf(pfx.strip + std::string(form.substr(pfx.add.size())), std::int32_t(p), out);
  }
  std::sort(out.begin(), out.end(), [](const Reading& a, const Reading& b) {
    return std::tie(a.entry, a.suffix, a.prefix) < std::tie(b.entry, b.suffix, b.prefix);
  });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace biblija
