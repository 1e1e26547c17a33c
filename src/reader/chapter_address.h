#pragma once
// The addresses the reader hands to the browser: absolute local paths below
// the program folder, for a chapter with an optional "#" and verse anchor.
#include <optional>
#include <string_view>

#include <QByteArray>
#include <QString>

namespace biblija {

// ProgramFolder + "/" + the chapter's page path + ".htm", then "#" and the
// verse when one is given. The chapter is given as its three characters.
QString chapterAddress(const QString& programFolder, int row, std::string_view chapter3,
                       std::string_view verse = {});

// OpenHit: the address of the hit that a result line (Windows-1251) names,
// or nullopt when it names none.
std::optional<QString> hitAddress(const QString& programFolder, const QByteArray& line);

// The contents page. The contents command spells the library folder
// "Biblija", the reader-mode command "biblija"; both reach the one folder.
enum class LibraryFolderSpelling { Capital, Small };
QString contentsAddress(const QString& programFolder, LibraryFolderSpelling spelling);

}  // namespace biblija
