#pragma once
// What the window says, in Serbian, about a reference it cannot read or a
// verse the library lacks.
#include <QString>

#include "references/verse_reference.h"
#include "search/verse_listing.h"

namespace biblija {

QString referenceErrorText(const ReferenceError& error);

// For a listing whose status is MissingChapter or MissingVerse.
QString missingVerseText(const VerseListing& listing);

}  // namespace biblija
