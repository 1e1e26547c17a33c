#pragma once
// Checks of a module's data files, made before SWORD reads them: it trusts
// them. An index that points past its data file (a truncated module) makes
// it print errors and give empty verses; an absurd size in an index makes it
// allocate gigabytes.
#include <filesystem>
#include <string_view>

namespace biblija::sword {

// Throws SwordError naming the index file when an entry of the module's
// verse index points past its data file or gives a block larger than any
// Bible. driver is the module's ModDrv: RawText, RawText4, zText or zText4;
// other drivers are not checked.
void checkModuleIndexes(const std::filesystem::path& dataPath, std::string_view driver);

}  // namespace biblija::sword
