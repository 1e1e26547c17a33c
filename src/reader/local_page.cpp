/*
 * Turns a path into page text in separate steps: finding the real spelling of the path, reading
 * the bytes, and decoding them. A failed read comes back as an empty optional rather than an
 * exception, and the error page is built from the path alone.
 */
#include "reader/local_page.h"

#include <filesystem>

#include <QFile>
#include <QRegularExpression>

#include "library/cp1251.h"
#include "library/file_names.h"
#include "library/library_error.h"
#include "library/page.h"

namespace biblija {
namespace {

// The charset is named in the head, well inside the first kilobytes.
constexpr int kHeadLength = 4096;

}  // namespace

QString resolvedLocalPath(const QString& path) {
  const std::filesystem::path asked(QFile::encodeName(path).toStdString());
  return QFile::decodeName(QByteArray::fromStdString(resolveIgnoringCase(asked).native()));
}

std::optional<QByteArray> readLocalFile(const QString& path) {
  std::string buffer;
  try {
    const std::string_view bytes = readWholeFile(QFile::encodeName(path).toStdString(), buffer, kMaxPageSize);
    // This constructor copies the bytes, so the result does not depend on buffer, which ends with
    // the call.
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
  } catch (const LibraryError&) {
    return std::nullopt;
  }
}

QString decodePage(const QByteArray& bytes) {
  static const QRegularExpression charset(QStringLiteral(R"(charset\s*=\s*["']?\s*utf-?8)"),
                                          QRegularExpression::CaseInsensitiveOption);
  // Latin-1 maps each byte to one character, so the head can be searched before the encoding is
  // known.
  if (charset.match(QString::fromLatin1(bytes.left(kHeadLength))).hasMatch())
    return QString::fromUtf8(bytes);
  return QString::fromStdString(cp1251ToUtf8(std::string_view(bytes.constData(), bytes.size())));
}

QString missingPageHtml(const QString& path) {
  // Escaping keeps a "<" or "&" in the path from being read as markup.
  return QStringLiteral(
             "<html><body><h3>Stranica nije pronadjena</h3>"
             "<p>Fajl <b>%1</b> ne postoji ili ne moze da se procita.</p></body></html>")
      .arg(path.toHtmlEscaped());
}

}  // namespace biblija
