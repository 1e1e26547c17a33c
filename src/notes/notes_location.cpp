#include "notes/notes_location.h"

#include <cstdlib>

namespace biblija::notes {

std::filesystem::path defaultNotesDatabase() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const std::filesystem::path folder = data && *data == '/' ? std::filesystem::path(data)
                                       : std::filesystem::path(std::getenv("HOME") ? std::getenv("HOME") : ".") /
                                             ".local" / "share";
  return folder / "versokalmin" / kNotesFileName;
}

}  // namespace biblija::notes
