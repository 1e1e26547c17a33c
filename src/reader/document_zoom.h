#pragma once
// Larger or smaller text of a page the reader shows: every font size the page
// sets is multiplied, so headings and verses keep their proportions.
class QTextDocument;

namespace biblija {

// Sets every explicit font size of the document to its own size times
// factor. Each piece of text remembers the factor it carries, so calling it
// again (with the same factor, or another) starts from the page's own sizes:
// factor 1 gives the page as it was loaded.
void scaleDocumentText(QTextDocument& document, double factor);

}  // namespace biblija
