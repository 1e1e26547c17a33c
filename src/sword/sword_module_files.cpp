#include "sword/sword_module_files.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "builder/message_text.h"
#include "library/library_error.h"
#include "library/page.h"
#include "sword/sword_bible.h"

namespace fs = std::filesystem;

namespace biblija::sword {

using namespace builder;
namespace {

// More than any Bible holds, in one verse or one compressed block.
constexpr std::uint64_t kMaxBlockSize = std::uint64_t(64) << 20;
// The most an index file may take: one entry per verse of a testament.
constexpr std::size_t kMaxIndexSize = std::size_t(64) << 20;

// A little-endian unsigned number of `bytes` bytes at entry[at].
std::uint64_t number(std::string_view entry, std::size_t at, std::size_t bytes) {
  std::uint64_t value = 0;
  for (std::size_t k = bytes; k-- > 0;) value = (value << 8) | std::uint8_t(entry[at + k]);
  return value;
}

[[noreturn]] void damaged(const fs::path& index, const std::string& why) {
  throw SwordError("the SWORD module's index \"" + withControlsEscaped(index.string()) + "\" " + why +
                   "; the module is damaged");
}

// The index's bytes, or nullopt when the module has no such testament.
std::optional<std::string> indexBytes(const fs::path& index) {
  std::error_code ec;
  if (!fs::exists(index, ec)) return std::nullopt;
  std::string buffer;
  try {
    return std::string(readWholeFile(index, buffer, kMaxIndexSize));
  } catch (const LibraryError& error) {
    throw SwordError(error.what());
  }
}

std::uint64_t dataSize(const fs::path& data) {
  std::error_code ec;
  const std::uintmax_t size = fs::is_regular_file(data, ec) ? fs::file_size(data, ec) : 0;
  return ec ? 0 : size;
}

// Entries of `width` bytes: a start of `startBytes` and a size of `sizeBytes`.
void checkRawIndex(const fs::path& index, const fs::path& data, std::size_t sizeBytes) {
  const auto bytes = indexBytes(index);
  if (!bytes) return;
  const std::size_t width = 4 + sizeBytes;
  const std::uint64_t limit = dataSize(data);
  for (std::size_t at = 0; at + width <= bytes->size(); at += width) {
    const std::uint64_t start = number(*bytes, at, 4);
    const std::uint64_t size = number(*bytes, at + 4, sizeBytes);
    if (size > 0 && (size > kMaxBlockSize || start + size > limit))
      damaged(index, "points past the end of \"" + data.filename().string() + "\" (" + std::to_string(limit) +
                         " bytes)");
  }
}

// Blocks (.bzs: start, size and uncompressed size in the .bzz file) and
// verses (.bzv: block, start and size within the uncompressed block). The
// b of the names stands for blocks of a book; c (chapter) and v (verse)
// blocks have files of their own, in the same format.
void checkCompressedIndexes(const fs::path& folder, const std::string& files, std::size_t verseSizeBytes) {
  const fs::path blocks = folder / (files + "zs");
  const fs::path verses = folder / (files + "zv");
  const auto blockBytes = indexBytes(blocks);
  const auto verseBytes = indexBytes(verses);
  if (!blockBytes || !verseBytes) return;
  const std::string data = files + "zz";
  const std::uint64_t limit = dataSize(folder / data);
  std::vector<std::uint64_t> uncompressed;
  for (std::size_t at = 0; at + 12 <= blockBytes->size(); at += 12) {
    const std::uint64_t start = number(*blockBytes, at, 4);
    const std::uint64_t size = number(*blockBytes, at + 4, 4);
    uncompressed.push_back(number(*blockBytes, at + 8, 4));
    if (start + size > limit || uncompressed.back() > kMaxBlockSize)
      damaged(blocks, "points past the end of \"" + data + "\" (" + std::to_string(limit) +
                          " bytes) or gives a block larger than any Bible");
  }
  const std::size_t width = 8 + verseSizeBytes;
  for (std::size_t at = 0; at + width <= verseBytes->size(); at += width) {
    const std::uint64_t block = number(*verseBytes, at, 4);
    const std::uint64_t start = number(*verseBytes, at + 4, 4);
    const std::uint64_t size = number(*verseBytes, at + 8, verseSizeBytes);
    if (size > 0 && (block >= uncompressed.size() || start + size > uncompressed[block]))
      damaged(verses, "points past the blocks of \"" + blocks.filename().string() + "\"");
  }
}

}  // namespace

std::string_view verseFormat(std::string_view driver) {
  constexpr std::pair<std::string_view, std::string_view> kFormats[] = {
      {"rawtext", "RawText"}, {"rawtext4", "RawText4"}, {"ztext", "zText"}, {"ztext4", "zText4"},
      {"rawcom", "RawText"},  {"rawcom4", "RawText4"},  {"zcom", "zText"},  {"zcom4", "zText4"}};
  std::string lower(driver);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const auto& [name, format] : kFormats)
    if (lower == name) return format;
  return {};
}

bool hasVerseFiles(const fs::path& dataPath, std::string_view driver) {
  const std::string_view format = verseFormat(driver);
  const auto all = [&](std::initializer_list<std::string> names) {
    return std::all_of(names.begin(), names.end(), [&](const std::string& name) {
      std::error_code ec;
      return fs::is_regular_file(dataPath / name, ec);
    });
  };
  for (const std::string testament : {"ot", "nt"}) {
    if ((format == "RawText" || format == "RawText4") && all({testament, testament + ".vss"})) return true;
    if (format == "zText" || format == "zText4")
      for (const std::string blocks : {".b", ".c", ".v"})
        if (all({testament + blocks + "zs", testament + blocks + "zv", testament + blocks + "zz"})) return true;
  }
  return false;
}

void checkModuleIndexes(const fs::path& dataPath, std::string_view driver) {
  const std::string_view format = verseFormat(driver);
  for (const std::string testament : {"ot", "nt"}) {
    if (format == "RawText" || format == "RawText4") {
      checkRawIndex(dataPath / (testament + ".vss"), dataPath / testament, format == "RawText" ? 2 : 4);
    } else if (format == "zText" || format == "zText4") {
      for (const char blocks : {'b', 'c', 'v'})
        checkCompressedIndexes(dataPath, testament + "." + blocks, format == "zText" ? 2 : 4);
    }
  }
}

}  // namespace biblija::sword
