#pragma once
// A SWORD library of small modules that a test writes itself. While it lives,
// SWORD_PATH points at it and HOME at an empty folder, so that this process
// and the biblija processes it starts see its modules and no others.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <zverse.h>

#include "temp_dir.h"

namespace biblija::testing {

struct FixtureVerse {
  std::string reference;  // "Gen 1:1"
  std::string raw;        // OSIS markup, UTF-8
  std::string linkedTo;   // when set, the verse shares the entry of that reference and raw is unused
};

class SwordFixtureLibrary {
 public:
  SwordFixtureLibrary();
  ~SwordFixtureLibrary();
  SwordFixtureLibrary(const SwordFixtureLibrary&) = delete;
  SwordFixtureLibrary& operator=(const SwordFixtureLibrary&) = delete;

  // A Bible in the KJVA versification (the 66 books and the Apocrypha), or
  // in another that SWORD knows ("Synodal").
  void addBible(const std::string& name, const std::string& language, const std::string& description,
                const std::vector<FixtureVerse>& verses, const std::string& versification = "KJVA") const;
  // The same as a compressed module (zText, a block per book unless
  // blockType is CHAPTERBLOCKS or VERSEBLOCKS); returns the folder of its data files.
  std::filesystem::path addCompressedBible(const std::string& name, const std::vector<FixtureVerse>& verses,
                                           int blockType = BOOKBLOCKS) const;
  // A commentary without entries.
  void addCommentary(const std::string& name) const;

  // The library's folder (mods.d and modules).
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  TempDir dir_;
  std::optional<std::string> savedSwordPath_;
  std::optional<std::string> savedHome_;
};

}  // namespace biblija::testing
