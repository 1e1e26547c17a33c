#pragma once
// What the notes store refuses or cannot do, of a kind a caller can say in
// its own words; the message (English, UTF-8) says it for the command line.
#include <stdexcept>
#include <string>

namespace biblija::notes {

class NotesError : public std::runtime_error {
 public:
  enum class Kind {
    NotAFile,     // the database path is a FIFO, a device, a folder or a link to one
    ReadOnly,     // the database or its folder may not be written
    DiskFull,     // no room left for the change
    Busy,         // another program held the database longer than the busy timeout
    BadImport,    // an import file that is not a notes file of a known version
    BadEntry,     // a reference, colour, folder or text that the store does not take
    NewerFormat,  // a database of a later version of the program
    Damaged,      // a file that is no SQLite database, or one that fails its integrity check
    Failed,       // any other failure of the database or the file system
  };
  NotesError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace biblija::notes
