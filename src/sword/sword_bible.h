#pragma once
// Bible modules of the installed SWORD library, the module format that the
// open-source Bible programs on Linux share, read through the SWORD library
// itself. SWORD finds its modules in its usual places: SWORD_PATH, ~/.sword
// and the system's library (Debian: /usr/share/sword).
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace sword {
class SWMgr;
class SWModule;
class VerseKey;
}  // namespace sword

namespace biblija::sword {

// A module that is missing, is not a Bible, or holds text the library cannot
// take. The message is UTF-8.
class SwordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The caller asked to stop a reading or a download before it ended.
class SwordCancelled : public SwordError {
 public:
  SwordCancelled() : SwordError("cancelled") {}
};

struct SwordModuleInfo {
  std::string name;
  std::string description;  // UTF-8
  std::string language;     // code, "en"
};

inline bool isSerbian(const SwordModuleInfo& bible) {
  return bible.language == "sr" || bible.language.starts_with("sr-") || bible.language.starts_with("sr_");
}

// The installed Bible modules, by name.
std::vector<SwordModuleInfo> installedSwordBibles();
// The Bible modules a SWORD library knows, by name.
std::vector<SwordModuleInfo> biblesIn(::sword::SWMgr& library);
bool isBible(const ::sword::SWModule& module);

struct SwordVerse {
  int row;           // catalogue row of the verse's book
  const char* book;  // OSIS name of the book, "John"
  int chapter;
  int verse;
  std::string text;  // plain UTF-8, see plainVerseText
};

class SwordBible {
 public:
  // Throws SwordError when no installed module has the name or it is not a Bible.
  explicit SwordBible(const std::string& module);
  ~SwordBible();
  SwordBible(const SwordBible&) = delete;
  SwordBible& operator=(const SwordBible&) = delete;

  // The versification SWORD reads the module by: its .conf's Versification
  // when SWORD knows that system, SWORD's default "KJV" otherwise.
  std::string versification() const;

  // Every verse of the 66 catalogue books that holds text, in the order of
  // the module's versification, as plain text: no notes, headings, Strong's
  // numbers or other markup, but a psalm's title (part of the text, marked
  // canonical) at the start of its first verse. Book and chapter
  // introductions are left out, and so is a verse linked to the one before
  // it (the module shows their common text there). Returns the OSIS names of
  // the module's other books that hold text, which are left out as well.
  std::vector<std::string> forEachVerse(const std::function<void(const SwordVerse&)>& visit) const;

 private:
  // A key over the module's verses; throws SwordError when it has none.
  std::unique_ptr<::sword::VerseKey> createVerseKey() const;

  std::unique_ptr<::sword::SWMgr> library_;
  ::sword::SWModule* module_;
};

}  // namespace biblija::sword
