#pragma once
// The --books argument: row numbers 1 to 66 and ranges, comma-separated.
#include <optional>
#include <string_view>

#include "library/catalogue.h"

namespace biblija::cli {

// "1-39", "40-66,19"; nullopt for anything else (empty parts, numbers outside
// 1..66, a range that runs backwards).
std::optional<BookChecks> parseBookList(std::string_view list);

}  // namespace biblija::cli
