#pragma once
// The links of a chapter page's foot to the chapter before and after it,
// across the ends of books ("« глава 2", "Књига о Рути, глава 1 »").
#include <QString>

class QTextDocument;

namespace biblija {

enum class ChapterStep { Previous, Next };

// The address the page links the previous or the next chapter with, as the
// page writes it (relative to the page); empty when the page has no such
// link (the first and last chapters, the contents page).
QString chapterLink(const QTextDocument& page, ChapterStep step);

}  // namespace biblija
