#pragma once
// Reading back the PDF files the window writes, with poppler-utils, and
// answering the file dialog that asks where to write them.
#include <QString>

namespace biblija::testing {

bool havePdfText();
// The text of a PDF file, laid out as on its pages.
QString pdfText(const QString& path);
QString pdfTitle(const QString& path);
// Chooses path in the next file dialog that opens, once it is open.
void answerFileDialog(const QString& path);

}  // namespace biblija::testing
