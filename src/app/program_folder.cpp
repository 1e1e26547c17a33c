/*
 * Works out paths and checks from the program folder's name, keeping no state between calls. Names
 * are turned from Qt's strings into the file system's bytes and back with QFile's encodeName and
 * decodeName.
 */
#include "app/program_folder.h"

#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "library/file_names.h"
#include "library/library_paths.h"

namespace biblija {

QString currentProgramFolder() { return QDir::currentPath(); }

QString programFile(const QString& programFolder, const QString& name) {
  const std::optional<std::filesystem::path> found =
      findIgnoringCase(QFile::encodeName(programFolder).toStdString(), QFile::encodeName(name).toStdString());
  // With no match the name is joined on as asked, so the path returned may lead to no file.
  if (!found) return QDir(programFolder).filePath(name);
  return QFile::decodeName(QByteArray::fromStdString(found->native()));
}

bool isInstalledProgramFolder(const QString& programFolder, const QString& executableFolder) {
  // Canonical paths make links and plain paths compare equal. For /usr/lib/versokalmin as the
  // executable's folder, the program folder may be that one or /usr/share/versokalmin. A folder
  // that does not exist has an empty canonical path and is refused, so it cannot equal a missing
  // share folder.
  const QString canonical = QFileInfo(programFolder).canonicalFilePath();
  const QFileInfo program(QFileInfo(executableFolder).canonicalFilePath());
  QDir tree = program.dir();
  if (canonical.isEmpty() || program.fileName() != QLatin1String("versokalmin") ||
      tree.dirName() != QLatin1String("lib") || !tree.cdUp())
    return false;
  return canonical == program.filePath() ||
         canonical == QFileInfo(tree.filePath(QStringLiteral("share/versokalmin"))).canonicalFilePath();
}

std::filesystem::path libraryOfRun(const QString& programFolder) {
  return resolvedLibraryFolder(libraryFolderIn(QFile::encodeName(programFolder).toStdString()));
}

builder::Shelf shelfIn(const QString& programFolder) {
  return builder::Shelf(libraryFolderIn(QFile::encodeName(programFolder).toStdString()));
}

bool holdsInfoMovie(const QString& programFolder) {
  const QDir folder(programFolder);
  const QStringList names = folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  // The end of the full path is compared, cut to the length of kInfoMovie; the first match ends
  // the search.
  for (const QString& name : names) {
    // Only ASCII letters are folded: QString::toLower would fold others too.
    const QString tail = folder.filePath(name).right(int(std::strlen(kInfoMovie)));
    if (equalIgnoringCase(tail.toStdString(), kInfoMovie)) return true;
  }
  return false;
}

}  // namespace biblija
