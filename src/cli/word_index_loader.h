#pragma once
// The word index that biblija search --forms and biblija forms look words up
// in, made on first use with its progress on a terminal's standard error.
#include <filesystem>
#include <string_view>

#include "language/word_index_store.h"

namespace biblija::cli {

// The library's index, its pages checked as `check` says; without one, says
// on standard error why for a missing or unreadable dictionary (a page that
// cannot be read is left to the command to report).
WordIndexLoad wordIndexOf(const std::filesystem::path& library, std::string_view command,
                          PageCheck check = PageCheck::Now);

}  // namespace biblija::cli
