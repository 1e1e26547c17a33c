// The SWORD plug-in: the module reader behind plain C entry points.
#include <new>
#include <type_traits>

#include "sword/sword_bible.h"
#include "sword/sword_install.h"
#include "sword/sword_plugin.h"
#include "sword/verse_translation.h"

using namespace biblija::sword;

extern "C" {

// Errors travel as text: exceptions do not cross the plug-in's border.
__attribute__((visibility("default"))) bool biblija_read_sword_text(const std::string& module,
                                                                    const ReadProgress& progress,
                                                                    SwordText& text, std::string& error) {
  try {
    // The result is assigned only once readSwordText has returned, so a throw leaves the caller's
    // text as it was.
    text = readSwordText(module, progress);
    return true;
  } catch (const SwordError& e) {
    // The message is copied into the caller's string because the exception object, and the
    // characters what() points to, end with this handler.
    error = e.what();
    return false;
  }
}

__attribute__((visibility("default"))) bool biblija_installed_sword_bibles(std::vector<SwordModuleInfo>& bibles,
                                                                           std::string& error) {
  try {
    bibles = installedSwordBibles();
    return true;
  } catch (const SwordError& e) {
    error = e.what();
    return false;
  }
}

__attribute__((visibility("default"))) bool biblija_repository_bibles(const std::string& repository,
                                                                      const InstallProgress& progress,
                                                                      std::vector<SwordModuleInfo>& bibles,
                                                                      std::string& error) {
  try {
    bibles = repositoryBibles(repository, progress);
    return true;
  } catch (const std::exception& e) {  // SwordError, and the file system's errors
    error = e.what();
    return false;
  }
}

__attribute__((visibility("default"))) bool biblija_install_sword_module(const std::string& repository,
                                                                         const std::string& module,
                                                                         const InstallProgress& progress,
                                                                         std::string& folder, std::string& error) {
  try {
    // The path becomes a std::string inside the try, so an exception from the conversion is also
    // reported through error; folder changes only after both steps succeed.
    folder = installSwordModule(repository, module, progress).string();
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

__attribute__((visibility("default"))) bool biblija_known_repositories(std::vector<SwordRepository>& repositories,
                                                                       std::string& error) {
  try {
    repositories = knownRepositories();
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

// The returned bool is the answer itself, not a success flag as in the entry points above: false
// means that SWORD has no system of that name, and there is no error text to read.
__attribute__((visibility("default"))) bool biblija_known_versification(const std::string& name) {
  return isKnownVersification(name);
}

// Without an error parameter, false means only that memory ran out. An unknown system, a row
// outside the catalogue or a verse that lands in no catalogue book gives true with an empty list,
// so a caller must look at places to learn whether the verse has a counterpart.
__attribute__((visibility("default"))) bool biblija_translate_verse(const std::string& from, const std::string& to,
                                                                    const VersePlace& place,
                                                                    std::vector<VersePlace>& places) {
  try {
    places = translatedPlaces(from, to, place);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // extern "C"

// The entry points must match the types the loader expects.
static_assert(std::is_same_v<decltype(&biblija_read_sword_text), ReadSwordTextEntry>);
// A C symbol name carries no parameter types, so a lookup by name would accept a function whose
// signature had changed, and calling it would be undefined. Comparing with the alias in the header
// turns such a change into a compile error; a new entry point needs its own line here.
static_assert(std::is_same_v<decltype(&biblija_installed_sword_bibles), InstalledSwordBiblesEntry>);
static_assert(std::is_same_v<decltype(&biblija_repository_bibles), RepositoryBiblesEntry>);
static_assert(std::is_same_v<decltype(&biblija_install_sword_module), InstallSwordModuleEntry>);
static_assert(std::is_same_v<decltype(&biblija_known_repositories), KnownRepositoriesEntry>);
static_assert(std::is_same_v<decltype(&biblija_known_versification), KnownVersificationEntry>);
static_assert(std::is_same_v<decltype(&biblija_translate_verse), TranslateVerseEntry>);
