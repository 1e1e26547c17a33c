/*
 * Provides the pronunciation bridge of one library, read back from a store file in the settings
 * folder or made anew from the library's words. loadPronunciationBridge looks for the dictionary
 * first, because the dictionary's two files are part of the fingerprint that the store's header
 * line must match. A store that is missing, stale or malformed simply reads as nullopt; the words
 * are then collected, paired and written over it. The caller learns the outcome from the status in
 * BridgeLoad.
 */
#include "language/pronunciation_store.h"

#include <cstdlib>
#include <set>
#include <sstream>

#include "library/library_error.h"
#include "language/hunspell_dictionary.h"
#include "language/kept_file.h"
#include "search/loose_fold.h"

namespace fs = std::filesystem;

namespace biblija {
namespace {

// Must stay two words with one blank between them: readStored reads them apart and joins them
// again. Changing either makes older stores unreadable, so they are made anew.
constexpr std::string_view kHeader = "versokalmin-pronunciation-pairs 1";
constexpr std::string_view kFolder = "pronunciation-pairs";
// A whole Bible's pairs take about 55 kB.
constexpr std::size_t kMaxStoreSize = std::size_t(16) << 20;

// The distinct words of the library's verse texts, in small letters.
std::vector<std::string> libraryWords(const fs::path& library) {
  std::set<std::string> words;
  forEachVerse(library, [&words](const VerseLinePlace&, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
      std::size_t j = i;
      while (j < text.size() && isLetter(text[j])) ++j;
      if (j > i) words.insert(lowercased(text.substr(i, j - i)));
      // text[j] is no letter or the end, so stepping past it loses nothing, and moves on even when
      // the run was empty.
      i = j + 1;
    }
  });
  return {words.begin(), words.end()};
}

// What a store file holds after its header line: the bridge's lines.
struct Stored {
  PronunciationBridge bridge;
  // Both counts are stored because the bridge's lines cannot give them back: it drops pairs that
  // fold to the same text and merges equal ones.
  std::size_t distinctWords;
  std::size_t pairedWords;
};

std::optional<Stored> readStored(const fs::path& file, const std::string& fingerprint) {
  const std::optional<std::string> kept = readKeptFile(file, kMaxStoreSize);
  if (!kept) return std::nullopt;
  const std::string_view text = *kept;
  const std::size_t lineEnd = text.find('\n');
  if (lineEnd == std::string_view::npos) return std::nullopt;
  std::istringstream header{std::string(text.substr(0, lineEnd))};
  std::string magic, version, stamp;
  std::size_t distinctWords = 0, pairedWords = 0;
  // The fingerprint is read as a single word, so one with a blank in it would never match.
  if (!(header >> magic >> version >> stamp >> distinctWords >> pairedWords) || magic + " " + version != kHeader ||
      stamp != fingerprint)
    return std::nullopt;
  // Nothing after the header is valid too: it gives an empty bridge, so a library without pairs is
  // not paired again at each load.
  std::optional<PronunciationBridge> bridge = PronunciationBridge::fromLines(std::string(text.substr(lineEnd + 1)));
  if (!bridge) return std::nullopt;
  return Stored{std::move(*bridge), distinctWords, pairedWords};
}

void writeStored(const fs::path& file, const std::string& fingerprint, const Stored& stored) {
  std::ostringstream out;
  out << kHeader << ' ' << fingerprint << ' ' << stored.distinctWords << ' ' << stored.pairedWords << '\n'
      << stored.bridge.lines();
  writeKeptFile(file, out.str());
}

// Pairs the library's words with the dictionary.
Stored madePairs(const fs::path& library, const DictionaryFiles& dictionary) {
  const HunspellDictionary serbian(dictionary.aff, dictionary.dic);
  const std::vector<std::string> words = libraryWords(library);
  const std::vector<WordPair> pairs = pronunciationPairs(words, serbian);
  // A word may have several twins, so pairs.size() could count it more than once. The views point
  // into pairs, which outlives the set.
  std::set<std::string_view> paired;
  for (const WordPair& pair : pairs) paired.insert(pair.word);
  return {PronunciationBridge(pairs), words.size(), paired.size()};
}

}  // namespace

std::optional<DictionaryFiles> findSerbianDictionary() {
  std::vector<fs::path> folders;
  // A DICPATH that is set replaces the usual folder, even when it is empty and so names no folder
  // at all.
  if (const char* dicpath = std::getenv("DICPATH")) {
    std::istringstream list(dicpath);
    for (std::string folder; std::getline(list, folder, ':');) folders.emplace_back(folder);
  } else {
    folders.emplace_back("/usr/share/hunspell");
  }
  for (const fs::path& folder : folders) {
    if (folder.empty()) continue;
    DictionaryFiles files{folder / "sr_RS.aff", folder / "sr_RS.dic"};
    std::error_code error;
    if (fs::is_regular_file(files.aff, error) && fs::is_regular_file(files.dic, error)) return files;
  }
  return std::nullopt;
}

fs::path defaultSettingsFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && fs::path(config).is_absolute()) return fs::path(config) / "Versokalmin";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : "") / ".config" / "Versokalmin";
}

BridgeLoad loadPronunciationBridge(const fs::path& libraryFolder, const fs::path& settingsFolder) {
  BridgeLoad load;
  const std::optional<DictionaryFiles> dictionary = findSerbianDictionary();
  if (!dictionary) {
    load.status = BridgeLoad::Status::NoDictionary;
    return load;
  }
  try {
    // Taken before the pages are read for pairing: a page changed meanwhile leaves a store with
    // the earlier fingerprint, which the next load rejects.
    const std::string fingerprint = libraryFingerprint(libraryFolder, {dictionary->aff, dictionary->dic}, "");
    const fs::path file = keptFile(settingsFolder, kFolder, libraryFolder);
    std::optional<Stored> stored = readStored(file, fingerprint);
    if (!stored) {
      stored = madePairs(libraryFolder, *dictionary);
      // Has to come before the bridge is moved out of stored below.
      writeStored(file, fingerprint, *stored);
      load.made = true;
    }
    load.status = BridgeLoad::Status::Ready;
    load.distinctWords = stored->distinctWords;
    load.pairedWords = stored->pairedWords;
    load.bridge = std::make_shared<const PronunciationBridge>(std::move(stored->bridge));
  } catch (const LibraryError&) {
    load.status = BridgeLoad::Status::LibraryUnreadable;
  } catch (const std::exception& error) {  // the dictionary's files
    load.status = BridgeLoad::Status::Failed;
    load.detail = error.what();
  }
  return load;
}

}  // namespace biblija
