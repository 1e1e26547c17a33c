#include "sword/sword_bible.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include <latin1utf8.h>
#include <markupfiltmgr.h>
#include <swconfig.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

#include "builder/message_text.h"
#include "sword/standard_error_capture.h"
#include "sword/sword_module_files.h"
#include "sword/sword_plain_text.h"

namespace biblija::sword {

using namespace builder;
namespace {

// Everything but the words of the text off, whatever a user's SWORD settings
// say. Options a module's filters do not know are ignored.
constexpr std::array<std::pair<const char*, const char*>, 11> kPlainTextOptions{{
    {"Footnotes", "Off"},
    {"Cross-references", "Off"},
    {"Headings", "Off"},
    {"Strong's Numbers", "Off"},
    {"Morphological Tags", "Off"},
    {"Lemmas", "Off"},
    {"Glosses", "Off"},
    {"Morpheme Segmentation", "Off"},
    {"Transliteration", "Off"},
    {"Words of Christ in Red", "Off"},
    {"Textual Variants", "Primary Reading"},
}};

// SWORD's library that reads only the .conf files that are regular files:
// SWORD itself would wait for a FIFO and read a device for ever.
class RegularConfigLibrary : public ::sword::SWMgr {
 public:
  explicit RegularConfigLibrary(::sword::SWFilterMgr* filters) : SWMgr(nullptr, nullptr, false, filters) {
    load();  // not from SWMgr's constructor, where this class's loadConfigDir is not yet called
  }

 protected:
  // As SWORD's own, with the type of each file checked first.
  void loadConfigDir(const char* path) override {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code typeError;
      if (it->path().extension() == ".conf" && std::filesystem::is_regular_file(it->path(), typeError))
        files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
      if (!config) {
        config = myconfig = new ::sword::SWConfig(file.c_str());
      } else {
        const ::sword::SWConfig one(file.c_str());
        config->augment(one);
      }
    }
    if (!config) config = myconfig = new ::sword::SWConfig((std::filesystem::path(path) / "globals.conf").c_str());
  }
};

// The library with every module rendering plain UTF-8 text.
std::unique_ptr<::sword::SWMgr> openLibrary() {
  auto library =
      std::make_unique<RegularConfigLibrary>(new ::sword::MarkupFilterMgr(::sword::FMT_PLAIN, ::sword::ENC_UTF8));
  for (const auto& [option, value] : kPlainTextOptions) library->setGlobalOption(option, value);
  return library;
}

// The KJV versification holds exactly the 66 books in catalogue order.
std::optional<int> catalogueRow(const char* osisBook) {
  static const ::sword::VersificationMgr::System* const kjv =
      ::sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem("KJV");
  const int number = kjv->getBookNumberByOSISName(osisBook);  // from 1, or -1
  if (number < 1) return std::nullopt;
  return number - 1;
}

}  // namespace

bool isBible(const ::sword::SWModule& module) {
  return std::strcmp(module.getType(), ::sword::SWMgr::MODTYPE_BIBLES) == 0;
}

std::vector<SwordModuleInfo> installedSwordBibles() {
  return biblesIn(*openLibrary());
}

std::vector<SwordModuleInfo> biblesIn(::sword::SWMgr& library) {
  std::vector<SwordModuleInfo> bibles;
  for (const auto& [name, module] : library.getModules()) {
    if (!isBible(*module)) continue;
    ::sword::SWBuf description = module->getDescription();
    // A module's .conf file is written in the module's encoding.
    if (module->getEncoding() == ::sword::ENC_LATIN1) ::sword::Latin1UTF8().processText(description);
    bibles.push_back(SwordModuleInfo{name.c_str(), description.c_str(), module->getLanguage()});
  }
  return bibles;
}

SwordBible::SwordBible(const std::string& module) : library_(openLibrary()) {
  module_ = library_->getModule(module.c_str());
  if (!module_)
    throw SwordError("no SWORD module named '" + shownField(module) +
                     "' is installed; 'biblija build --list-sword' lists the installed Bibles");
  if (!isBible(*module_))
    throw SwordError("the SWORD module '" + shownField(module) + "' is not a Bible (it is of the type '" +
                     module_->getType() + "')");
  if (const char* dataPath = module_->getConfigEntry("AbsoluteDataPath"))
    checkModuleIndexes(dataPath, module_->getConfigEntry("ModDrv") ? module_->getConfigEntry("ModDrv") : "");
}

SwordBible::~SwordBible() = default;

std::unique_ptr<::sword::VerseKey> SwordBible::createVerseKey() const {
  std::unique_ptr<::sword::SWKey> key(module_->createKey());
  if (!dynamic_cast<::sword::VerseKey*>(key.get()))
    throw SwordError(std::string("the SWORD module '") + module_->getName() + "' has no verses");
  return std::unique_ptr<::sword::VerseKey>(static_cast<::sword::VerseKey*>(key.release()));
}

std::string SwordBible::versification() const { return createVerseKey()->getVersificationSystem(); }

std::vector<std::string> SwordBible::forEachVerse(const std::function<void(const SwordVerse&)>& visit) const {
  const std::unique_ptr<::sword::VerseKey> key = createVerseKey();
  ::sword::VerseKey* const verseKey = key.get();
  verseKey->setIntros(false);
  ::sword::VerseKey previous(*verseKey);
  bool anyBefore = false;
  std::vector<std::string> leftOut;
  StandardErrorCapture readErrors;
  const auto failOnReadError = [&] {
    if (readErrors.anyWritten())
      throw SwordError("the SWORD module '" + std::string(module_->getName()) + "' cannot be read at " +
                       verseKey->getOSISRef() + ": " + shownField(readErrors.end()));
  };
  for (verseKey->setPosition(::sword::TOP); !verseKey->popError(); verseKey->increment()) {
    module_->setKey(verseKey);
    const char* const book = verseKey->getOSISBookName();
    const std::optional<int> row = catalogueRow(book);
    if (!row) {
      // Rendering is the slow part; these books need only be named.
      const bool empty = !module_->getRawEntryBuf().length();
      failOnReadError();
      if (empty || (!leftOut.empty() && leftOut.back() == book)) continue;
      leftOut.push_back(book);
      continue;
    }
    // Rendering a copy of the entry leaves a psalm's title, which is part of the
    // text, in its first verse; the headings option takes out all others.
    const ::sword::SWBuf rendered = module_->renderText(prepareRawText(module_->getRawEntry()).c_str());
    failOnReadError();
    std::string text = plainVerseText(std::string_view(rendered.c_str(), rendered.length()));
    if (text.empty() || (anyBefore && module_->isLinked(&previous, verseKey))) continue;
    previous = *verseKey;
    anyBefore = true;
    visit(SwordVerse{*row, book, verseKey->getChapter(), verseKey->getVerse(), std::move(text)});
  }
  return leftOut;
}

}  // namespace biblija::sword
