#include "language/pronunciation_store.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

#include "language/hunspell_dictionary.h"
#include "library/catalogue.h"
#include "library/file_names.h"
#include "library/library_error.h"
#include "library/page.h"
#include "search/loose_fold.h"

namespace fs = std::filesystem;

namespace biblija {
namespace {

constexpr std::string_view kHeader = "versokalmin-pronunciation-pairs 1";
constexpr std::string_view kFolder = "pronunciation-pairs";
// A whole Bible's pairs take about 55 kB.
constexpr std::size_t kMaxStoreSize = std::size_t(16) << 20;

// FNV-1a: a stable hash of what the pairs were made from.
struct Fingerprint {
  std::uint64_t value = 14695981039346656037ull;
  void add(std::string_view bytes) {
    for (const char c : bytes) value = (value ^ std::uint8_t(c)) * 1099511628211ull;
    value = (value ^ 0xFF) * 1099511628211ull;  // ends the field
  }
  // A file or folder as it stands: its name, identity, size and time.
  void addStat(const fs::path& path) {
    struct stat status {};
    add(path.filename().native());
    if (::stat(path.c_str(), &status) != 0) return;
    add(std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) + ":" + std::to_string(status.st_size) +
        ":" + std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec));
  }
  std::string hex() const {
    std::ostringstream out;
    out << std::hex << value;
    return out.str();
  }
};

fs::path bookFolder(const fs::path& library, int row) {
  const std::string_view name = bookTable()[row].folder;
  return findIgnoringCase(library, name).value_or(library / name);
}

// The pages of a book folder; none when there is no such folder.
std::vector<fs::path> pagesIn(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return {};
  return listPageFiles(folder).pages;
}

// The library's folders and pages and the dictionary's files as they stand.
// A page rewritten in place leaves its folder's time as it was, so every
// page counts with its size and time: a stat each (about 1,200 for a Bible),
// no page read, for the search reads the fingerprint every time.
std::string sourcesFingerprint(const fs::path& library, const DictionaryFiles& dictionary) {
  Fingerprint f;
  f.addStat(dictionary.aff);
  f.addStat(dictionary.dic);
  f.addStat(library);
  for (int row = 0; row < kBookCount; ++row) {
    const fs::path folder = bookFolder(library, row);
    f.addStat(folder);
    for (const fs::path& page : pagesIn(folder)) f.addStat(page);
  }
  return f.hex();
}

// The distinct words of the library's verse texts, in small letters.
std::vector<std::string> libraryWords(const fs::path& library) {
  std::set<std::string> words;
  std::string buffer;
  std::vector<std::string_view> lines;
  for (int row = 0; row < kBookCount; ++row) {
    for (const fs::path& page : pagesIn(bookFolder(library, row))) {
      splitLines(readFile(page, buffer), lines);
      const LineRange searched = searchedLines(lines.size());
      for (std::size_t k = searched.first; k < searched.end; ++k) {
        if (!isVerseLine(lines[k])) continue;
        const std::string_view text = verseText(lines[k]);
        for (std::size_t i = 0; i < text.size();) {
          std::size_t j = i;
          while (j < text.size() && isLetter(text[j])) ++j;
          if (j > i) words.insert(lowercased(text.substr(i, j - i)));
          i = j + 1;
        }
      }
    }
  }
  return {words.begin(), words.end()};
}

fs::path storeFile(const fs::path& library, const fs::path& settingsFolder) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(fs::absolute(library, error), error);
  Fingerprint name;
  name.add(canonical.native());
  return settingsFolder / kFolder / (name.hex() + ".txt");
}

// What a store file holds after its header line: the bridge's lines.
struct Stored {
  PronunciationBridge bridge;
  std::size_t distinctWords;
  std::size_t pairedWords;
};

std::optional<Stored> readStored(const fs::path& file, const std::string& fingerprint) {
  // Read only as a regular file of a bounded size: a FIFO or a device in the
  // settings folder must not hold the search, and is made anew over.
  std::string buffer;
  std::string_view text;
  try {
    text = readWholeFile(file, buffer, kMaxStoreSize);
  } catch (const LibraryError&) {
    return std::nullopt;
  }
  const std::size_t lineEnd = text.find('\n');
  if (lineEnd == std::string_view::npos) return std::nullopt;
  std::istringstream header{std::string(text.substr(0, lineEnd))};
  std::string magic, version, stamp;
  std::size_t distinctWords = 0, pairedWords = 0;
  if (!(header >> magic >> version >> stamp >> distinctWords >> pairedWords) || magic + " " + version != kHeader ||
      stamp != fingerprint)
    return std::nullopt;
  std::optional<PronunciationBridge> bridge = PronunciationBridge::fromLines(std::string(text.substr(lineEnd + 1)));
  if (!bridge) return std::nullopt;
  return Stored{std::move(*bridge), distinctWords, pairedWords};
}

// Written beside and renamed into place, so that a reader never sees half a file.
void writeStored(const fs::path& file, const std::string& fingerprint, const Stored& stored) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  const fs::path part = file.parent_path() / (file.filename().native() + ".part" + std::to_string(::getpid()));
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << kHeader << ' ' << fingerprint << ' ' << stored.distinctWords << ' ' << stored.pairedWords << '\n'
        << stored.bridge.lines();
    if (!out.flush()) {
      fs::remove(part, error);
      return;
    }
  }
  fs::rename(part, file, error);
  if (error) fs::remove(part, error);
}

// Pairs the library's words with the dictionary.
Stored madePairs(const fs::path& library, const DictionaryFiles& dictionary) {
  const HunspellDictionary serbian(dictionary.aff, dictionary.dic);
  const std::vector<std::string> words = libraryWords(library);
  const std::vector<WordPair> pairs = pronunciationPairs(words, serbian);
  std::set<std::string_view> paired;
  for (const WordPair& pair : pairs) paired.insert(pair.word);
  return {PronunciationBridge(pairs), words.size(), paired.size()};
}

}  // namespace

std::optional<DictionaryFiles> findSerbianDictionary() {
  std::vector<fs::path> folders;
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
    const std::string fingerprint = sourcesFingerprint(libraryFolder, *dictionary);
    const fs::path file = storeFile(libraryFolder, settingsFolder);
    std::optional<Stored> stored = readStored(file, fingerprint);
    if (!stored) {
      stored = madePairs(libraryFolder, *dictionary);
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
