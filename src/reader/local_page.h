#pragma once
// Local pages as the reader's browser shows them: found without regard to
// letter case, decoded by their charset, and an error page of our own for a
// page that cannot be read.
#include <optional>

#include <QByteArray>
#include <QString>

namespace biblija {

// The path with every component looked up without regard to letter case; a
// component that cannot be found is kept as given.
QString resolvedLocalPath(const QString& path);

// The bytes of a local file the browser asked for; nullopt when it is not a
// regular file (a FIFO would block the window, a device never end), holds
// more than a chapter page may, or cannot be read.
std::optional<QByteArray> readLocalFile(const QString& path);

// A page's text: UTF-8 when its head names that charset, otherwise
// Windows-1251, the library's encoding.
QString decodePage(const QByteArray& bytes);

// The page shown for a path that names no readable page.
QString missingPageHtml(const QString& path);

}  // namespace biblija
