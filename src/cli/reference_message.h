#pragma once
// What biblija show says about a reference it cannot read or a verse the
// library lacks, in the terminal's English, with the books' Serbian names.
#include <string>

#include "references/verse_reference.h"
#include "search/verse_listing.h"

namespace biblija::cli {

std::string referenceErrorMessage(const ReferenceError& error);

// For a listing whose status is MissingChapter or MissingVerse.
std::string missingVerseMessage(const VerseListing& listing);

}  // namespace biblija::cli
