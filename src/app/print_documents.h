#pragma once
// What is printed: the chapter the reader shows, and result lines, each as
// a document of its own in the program's typefaces at the design size.
#include <memory>

#include <QList>
#include <QModelIndex>
#include <QTextDocument>

namespace biblija {

// The page the reader shows without its foot of links, at the sizes the
// page sets whatever size the reader shows it at; the verses' text in the
// pages' typeface where the page names none.
std::unique_ptr<QTextDocument> printedChapter(const QTextDocument& page);

// Result lines (rows of the result model, in order) as the list shows them:
// each line with its blanks, the matched words in bold, in the list's typeface.
std::unique_ptr<QTextDocument> printedResults(const QModelIndexList& lines);

}  // namespace biblija
