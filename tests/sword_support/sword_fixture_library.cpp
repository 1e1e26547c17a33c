/*
 * Writes small SWORD modules into a scratch folder: a settings file in mods.d for each, and data
 * files under modules made by SWORD's own drivers. The constructor saves SWORD_PATH and HOME
 * before pointing them into the folder, and the destructor puts them back. Both variables belong
 * to the whole process, so libraries whose lives overlap must end in the reverse order of their
 * making.
 */
#include "sword_fixture_library.h"

#include <cstdlib>

#include <rawcom.h>
#include <rawtext.h>
#include <zipcomprs.h>
#include <ztext.h>
#include <versekey.h>

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

// Copies the value, as a later setenv may invalidate what getenv returned, and keeps an unset
// variable apart from an empty one.
std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// A variable that was unset before is removed again, not left empty.
void restore(const char* name, const std::optional<std::string>& value) {
  if (value)
    ::setenv(name, value->c_str(), 1);
  else
    ::unsetenv(name);
}

}  // namespace

SwordFixtureLibrary::SwordFixtureLibrary()
    : savedSwordPath_(environment("SWORD_PATH")), savedHome_(environment("HOME")) {
  fs::create_directories(dir_.path() / "mods.d");
  fs::create_directories(dir_.path() / "home");
  ::setenv("SWORD_PATH", dir_.path().c_str(), 1);
  ::setenv("HOME", (dir_.path() / "home").c_str(), 1);
}

// The body runs before dir_ is destroyed, so the variables have stopped naming the folder when it
// is deleted.
SwordFixtureLibrary::~SwordFixtureLibrary() {
  restore("SWORD_PATH", savedSwordPath_);
  restore("HOME", savedHome_);
}

void SwordFixtureLibrary::addBible(const std::string& name, const std::string& language,
                                   const std::string& description, const std::vector<FixtureVerse>& verses,
                                   const std::string& versification) const {
  // For WebTest this is modules/texts/rawtext/WebTest/. The same relative path places the files
  // below the library's folder and goes into DataPath, so the two cannot drift apart.
  const std::string dataPath = "modules/texts/rawtext/" + name + "/";
  fs::create_directories(dir_.path() / dataPath);
  dir_.write("mods.d/" + name + ".conf", "[" + name + "]\nDataPath=./" + dataPath +
                                             "\nModDrv=RawText\nSourceType=OSIS\nEncoding=UTF-8\n"
                                             "Versification=" + versification + "\nLang=" + language +
                                             "\nDescription=" + description + "\n");
  const std::string path = (dir_.path() / dataPath).string();
  // createModule lays down the files that the module opened next writes to. Both calls and the
  // settings file get the same versification, because it decides which index slot a verse has.
  sword::RawText::createModule(path.c_str(), versification.c_str());
  sword::RawText module(path.c_str(), nullptr, nullptr, nullptr, sword::ENC_UTF8, sword::DIRECTION_LTR,
                        sword::FMT_OSIS, nullptr, versification.c_str());
  for (const FixtureVerse& verse : verses) {
    // The key chooses the verse that setEntry or linkEntry then writes.
    module.setKeyText(verse.reference.c_str());
    if (verse.linkedTo.empty()) {
      module.setEntry(verse.raw.c_str());
    } else {
      // The versification is set before the text so that the reference is parsed in the module's
      // own system. The link copies the source's index entry as it stands, so the source verse
      // must come earlier in verses.
      sword::VerseKey source;
      source.setVersificationSystem(versification.c_str());
      source.setText(verse.linkedTo.c_str());
      module.linkEntry(&source);
    }
  }
}

fs::path SwordFixtureLibrary::addCompressedBible(const std::string& name, const std::vector<FixtureVerse>& verses,
                                                int blockType) const {
  // The settings file spells out the block size that the driver gets as a number, and the two must
  // agree for the data to be read back. Values other than VERSEBLOCKS and CHAPTERBLOCKS are
  // written as BOOK.
  const char* blockName = blockType == VERSEBLOCKS ? "VERSE" : blockType == CHAPTERBLOCKS ? "CHAPTER" : "BOOK";
  const std::string dataPath = "modules/texts/ztext/" + name + "/";
  fs::create_directories(dir_.path() / dataPath);
  dir_.write("mods.d/" + name + ".conf", "[" + name + "]\nDataPath=./" + dataPath +
                                             "\nModDrv=zText\nCompressType=ZIP\nBlockType=" + blockName +
                                             "\nSourceType=OSIS\nEncoding=UTF-8\nVersification=KJVA\nLang=en\n"
                                             "Description=Compressed\n");
  const std::string path = (dir_.path() / dataPath).string();
  sword::zText::createModule(path.c_str(), blockType, "KJVA");
  {
    // The module takes ownership of the compressor and deletes it.
    sword::zText module(path.c_str(), nullptr, nullptr, blockType, new sword::ZipCompress(), nullptr,
                        sword::ENC_UTF8, sword::DIRECTION_LTR, sword::FMT_OSIS, nullptr, "KJVA");
    for (const FixtureVerse& verse : verses) {
      module.setKeyText(verse.reference.c_str());
      module.setEntry(verse.raw.c_str());
    }
  }  // the last block is written when the module closes
  // Returned after the module's scope has ended, so a caller finds the data files complete.
  return dir_.path() / dataPath;
}

void SwordFixtureLibrary::addCommentary(const std::string& name) const {
  const std::string dataPath = "modules/comments/rawcom/" + name + "/";
  fs::create_directories(dir_.path() / dataPath);
  dir_.write("mods.d/" + name + ".conf", "[" + name + "]\nDataPath=./" + dataPath +
                                             "\nModDrv=RawCom\nSourceType=OSIS\nEncoding=UTF-8\nLang=en\n"
                                             "Description=Notes on the text\n");
  // An index without entries is all that an empty commentary needs, so no module is opened for
  // writing.
  sword::RawCom::createModule((dir_.path() / dataPath).c_str());
}

}  // namespace biblija::testing
