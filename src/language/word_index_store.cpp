#include "language/word_index_store.h"

#include "language/forms_rules.h"
#include "language/forms_table.h"
#include "language/kept_file.h"
#include "language/pronunciation_store.h"
#include "library/library_error.h"

namespace fs = std::filesystem;

namespace biblija {
namespace {

constexpr std::string_view kHeader = "versokalmin-word-index 3";
constexpr std::string_view kFolder = "word-index";
// A whole Bible's index takes about 5 MB.
constexpr std::size_t kMaxIndexSize = std::size_t(32) << 20;

// Checking a whole index reads every byte of it, which takes longer than a
// search needs the index for. A kept index found sound is not checked whole
// again while its file stands as it was then, as a record beside it says.
fs::path soundRecord(const fs::path& file) { return fs::path(file).concat(".sound"); }

std::optional<WordIndex> readIndex(const fs::path& file, const std::string& fingerprint, IndexHolding holding) {
  std::optional<MappedKeptFile> kept = MappedKeptFile::map(file, kMaxIndexSize);
  const std::string header = std::string(kHeader) + " " + fingerprint + "\n";
  if (!kept || !kept->bytes().starts_with(header)) return std::nullopt;
  if (holding == IndexHolding::Copied) return WordIndex::fromSerialized(std::string(kept->bytes().substr(header.size())));
  const std::optional<std::string> state = settledFileState(*kept);
  const bool foundSound = state && readKeptFile(soundRecord(file), state->size()) == state;
  std::optional<WordIndex> index = WordIndex::fromKeptFile(std::move(*kept), header.size(),
                                                           foundSound ? WordIndex::Check::Shape : WordIndex::Check::Whole);
  if (index && !foundSound && state) writeKeptFile(soundRecord(file), *state);
  return index;
}

}  // namespace

WordIndexLoad loadWordIndex(const fs::path& libraryFolder, const fs::path& settingsFolder,
                            const std::function<void(int)>& progress, IndexHolding holding, PageCheck check) {
  WordIndexLoad load;
  const std::optional<DictionaryFiles> dictionary = findSerbianDictionary();
  if (!dictionary) {
    load.status = WordIndexLoad::Status::NoDictionary;
    return load;
  }
  try {
    // The pages' stamps are in the index itself.
    const std::string fingerprint = filesFingerprint({dictionary->aff, dictionary->dic},
                                                     std::string(kHeader) + spellingRulesText() + formsTableText());
    const fs::path file = keptFile(settingsFolder, kFolder, libraryFolder);
    std::optional<WordIndex> index = readIndex(file, fingerprint, holding);
    if (index && check == PageCheck::Now && !index->madeFrom(libraryStamps(libraryFolder))) index.reset();
    if (!index) {
      const HunspellDictionary serbian(dictionary->aff, dictionary->dic);
      index = makeWordIndex(libraryFolder, serbian, progress);
      writeKeptFile(file, std::string(kHeader).append(" ").append(fingerprint).append("\n").append(index->serialized()));
      load.made = true;
    }
    load.status = WordIndexLoad::Status::Ready;
    load.index = std::make_shared<const WordIndex>(std::move(*index));
  } catch (const LibraryError&) {
    load.status = WordIndexLoad::Status::LibraryUnreadable;
  } catch (const std::exception& error) {  // the dictionary's files, a library too large
    load.status = WordIndexLoad::Status::Failed;
    load.detail = error.what();
  }
  return load;
}

}  // namespace biblija
