#pragma once
// The manager's words, in Serbian, for what an import built and what of its
// source it left out.
#include <QString>
#include <QStringList>

#include "library_manager/library_import.h"

namespace biblija {

// "66 knjiga, 1189 glava, 31100 stihova", each count with its word in the right form
QString importSizeText(const builder::TextSize& size);

// A line for each thing the library lacks against its source or the
// catalogue: a module's books beyond the 66, books without verses, missing
// chapters, chapters beyond a book's count.
QStringList leftOutLines(const ImportReport& report);

}  // namespace biblija
