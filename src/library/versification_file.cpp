/*
 * Finds the name file in a library folder, reads it under a size cap, drops one line ending and
 * returns the rest only when it is a plain name. A file that is absent, unreadable or malformed
 * gives the same nullopt, so callers cannot tell these apart.
 */
#include "library/versification_file.h"

#include <algorithm>

#include "library/file_names.h"
#include "library/library_error.h"
#include "library/page.h"

namespace biblija {
namespace {

// Far above any name SWORD gives a versification ("SynodalProt").
constexpr std::size_t kMaxFileSize = 256;

bool isNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::optional<std::string> libraryVersification(const std::filesystem::path& libraryFolder) {
  const std::optional<std::filesystem::path> file = findIgnoringCase(libraryFolder, kVersificationFileName);
  if (!file) return std::nullopt;
  std::string buffer;
  std::string_view text;
  try {
    // A NUL does not end this read, so one in the file reaches the name check and is refused.
    text = readWholeFile(*file, buffer, kMaxFileSize);  // a regular file only, opened without waiting
  } catch (const LibraryError&) {
    return std::nullopt;
  }
  if (text.ends_with("\r\n"))
    text.remove_suffix(2);
  else if (text.ends_with('\n'))
    text.remove_suffix(1);
  // all_of holds for an empty range, so emptiness needs its own test.
  if (text.empty() || !std::all_of(text.begin(), text.end(), isNameCharacter)) return std::nullopt;
  return std::string(text);
}

std::string versificationFileText(std::string_view name) { return std::string(name) + "\n"; }

}  // namespace biblija
