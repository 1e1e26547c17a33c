#pragma once
// A Hunspell dictionary (.aff and .dic) read into memory as Windows-1251, to
// tell which dictionary entries a word form comes from.
//
// Only what the Serbian dictionaries use is read: numeric flags ("FLAG num"),
// suffix and prefix classes whose rules have no condition (or "."), and no
// continuation classes. A rule with a condition, or a word or affix that
// Windows-1251 cannot hold, is left out: a form it would make gets no reading.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace biblija {

class HunspellDictionary {
 public:
  // Reads the pair; throws std::runtime_error naming the file on failure,
  // and for a dictionary that holds far more than a Serbian one (lines,
  // prefix rules, affix rules to try on one word form, entries of one stem,
  // flags of one entry), which would make the lookups slow.
  HunspellDictionary(const std::filesystem::path& aff, const std::filesystem::path& dic);
  HunspellDictionary(const HunspellDictionary&) = delete;  // stems_ points into entriesByStem_
  HunspellDictionary& operator=(const HunspellDictionary&) = delete;

  struct Entry {
    std::string stem;
    std::vector<std::uint32_t> flags;  // sorted
  };
  struct Affix {
    std::uint32_t flag;
    std::string strip;
    std::string add;
    bool cross;  // may combine with an affix of the other side
  };
  // One way the dictionary makes a word form: an entry, with a suffix and a
  // prefix rule or none (-1).
  struct Reading {
    std::uint32_t entry;
    std::int32_t suffix;
    std::int32_t prefix;
    bool operator==(const Reading&) const = default;
  };

  // Every reading of a form, given in small letters.
  std::vector<Reading> readings(std::string_view form) const;
  bool knows(std::string_view form) const { return !readings(form).empty(); }

  const Entry& entry(std::uint32_t index) const { return entries_[index]; }
  // Whether the dictionary has the stem with exactly these flags.
  bool hasEntry(std::string_view stem, const std::vector<std::uint32_t>& flags) const;
  const Affix& suffix(std::int32_t index) const { return suffixes_[std::size_t(index)]; }
  const Affix& prefix(std::int32_t index) const { return prefixes_[std::size_t(index)]; }

 private:
  void readAffixes(const std::filesystem::path& aff);
  void readEntries(const std::filesystem::path& dic);
  void addReadingsOf(std::string_view base, std::int32_t prefix, std::vector<Reading>& out) const;

  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::vector<std::uint32_t>> entriesByStem_;
  std::vector<std::string_view> stems_;  // the keys of entriesByStem_, sorted
  std::vector<Affix> suffixes_;
  std::vector<Affix> prefixes_;
  // Suffix rules by the text they add, then by what they strip.
  std::unordered_map<std::string, std::unordered_map<std::string, std::vector<std::int32_t>>> suffixesByAdd_;
};

}  // namespace biblija
