#include "cli/word_index_loader.h"

#include <cstdio>
#include <string>
#include <unistd.h>

#include "builder/message_text.h"
#include "language/pronunciation_store.h"

namespace biblija::cli {

WordIndexLoad wordIndexOf(const std::filesystem::path& library, std::string_view command, PageCheck check) {
  const bool terminal = isatty(STDERR_FILENO);
  const auto progress = [terminal](int percent) {
    if (terminal) std::fprintf(stderr, "\rmaking the word index: %3d %%", percent);
  };
  // A command holds the index for one search: read in place.
  WordIndexLoad load = loadWordIndex(library, defaultSettingsFolder(), progress, IndexHolding::Mapped, check);
  if (terminal && load.made) std::fputs("\r\033[K", stderr);
  if (load.status == WordIndexLoad::Status::NoDictionary)
    builder::printMessage(stderr, command,
                          std::string("the Serbian dictionary (Debian's ") + kDictionaryPackage +
                              ") is not installed: each word stands only for itself");
  else if (load.status == WordIndexLoad::Status::Failed)
    builder::printMessage(stderr, command, "each word stands only for itself: " + load.detail);
  return load;
}

}  // namespace biblija::cli
