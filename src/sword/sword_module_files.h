#pragma once
// Checks of a module's data files, made before SWORD reads them: it trusts
// them. An index that points past its data file (a truncated module) makes
// it print errors and give empty verses; an absurd size in an index makes it
// allocate gigabytes.
#include <filesystem>
#include <string_view>

namespace biblija::sword {

// The format of the verse files of a module with the ModDrv `driver` (SWORD
// takes it in any letter case): "RawText", "RawText4", "zText" or "zText4",
// the commentary drivers giving the format of the text drivers they share it
// with; empty for any other driver.
std::string_view verseFormat(std::string_view driver);

// Whether the folder holds the index and data files of at least one
// testament in the format of the module's driver.
bool hasVerseFiles(const std::filesystem::path& dataPath, std::string_view driver);

// Throws SwordError naming the index file when an entry of the module's
// verse index points past its data file or gives a block larger than any
// Bible. driver is the module's ModDrv; a driver without a verseFormat is
// not checked.
void checkModuleIndexes(const std::filesystem::path& dataPath, std::string_view driver);

}  // namespace biblija::sword
