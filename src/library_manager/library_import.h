#pragma once
// Building the program's library from a Bible text for the library manager:
// an installed SWORD module, read through the plug-in, or a text file as
// `biblija build --from-tsv` reads it. Plain C++; runs off the window's thread.
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "builder/bible_text.h"
#include "builder/build_warnings.h"

namespace biblija {

struct ImportSource {
  enum class Kind { SwordModule, TextFile };
  Kind kind;
  std::string name;   // the module's name, or the file's path
  std::string title = {};  // the name the library gets on the shelf: the module's description; the file's name if empty
};

// Where the new library goes on the shelf.
struct ShelfPlacement {
  bool makeActive = true;  // the library the program reads from then on (always the first one)
  std::string replacing;   // the id of an entry it takes the place of, name and all; none if empty
};

// What an entry built from the source says as its source on the shelf: an
// entry with the same one was built from the same module or file.
std::string shelfSourceOf(const ImportSource& source);

// What the new library holds, and what of the source it leaves out.
struct ImportReport {
  builder::TextSize size;
  std::vector<std::string> leftOutBooks;  // OSIS names of a module's books beyond the 66
  std::vector<builder::MissingPart> missingParts;
  std::string shelfName;  // the name the library got on the shelf
  bool inUse = false;     // whether the program reads it now
};

// The import was stopped on request; nothing was changed.
class ImportCancelled : public std::runtime_error {
 public:
  ImportCancelled() : std::runtime_error("cancelled") {}
};

// Told how many of the catalogue's books lie behind the reading (0 to 66);
// false stops the import.
using ImportProgress = std::function<bool(int booksRead)>;

// Reads the source and puts its library on the shelf beside `library`, then,
// as placed, makes it the one `library` leads to, in one step once it is
// complete; the library there before stays on the shelf (one from before the
// shelf, or a link to one elsewhere, is taken onto it as it is). A library
// that replaces an entry is read in its stead if that one was read. Throws ImportCancelled
// when progress said stop and std::runtime_error with the reason (UTF-8) on
// any failure (a text file's faulty line as a TsvError whose message names
// the file, a refusal of the shelf as a ShelfRefusal); either way `library`
// is as it was.
ImportReport importLibrary(const ImportSource& source, const std::filesystem::path& library,
                           const ImportProgress& progress, const ShelfPlacement& placement = {});

}  // namespace biblija
