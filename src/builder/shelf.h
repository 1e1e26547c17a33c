#pragma once
// The shelf: every library the program has built, each kept whole in a
// folder of its own in the shelf folder "Police" beside the library folder,
// with the name the reader gave it, where it came from and when it was made.
// The library folder "Biblija" itself, which the program reads, is a
// symbolic link to one of them: choosing another renames a new link over it,
// so that at every moment "Biblija" is one whole library, and no library is
// ever copied or deleted to switch.
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "builder/library_writer.h"

namespace biblija::builder {

inline constexpr std::string_view kShelfFolderName = "Police";
// The longest name an entry is given, in bytes: a SWORD module's description,
// which becomes the name, may run to any length.
inline constexpr std::size_t kMaxNameSize = 256;

struct ShelfEntry {
  std::string id;      // the entry's folder on the shelf: a number
  std::string name;    // what the reader sees, UTF-8
  std::string source;  // where the library came from
  std::string date;    // when it was made, "YYYY-MM-DD HH:MM" in local time
  bool active = false;  // the one "Biblija" leads to
  bool link = false;    // a link to a library elsewhere: removing the entry removes only the link
};

// A change the shelf refuses, of a kind a caller can say in its own words;
// the message (English, UTF-8) says it for the command line.
class ShelfRefusal : public std::runtime_error {
 public:
  enum class Kind {
    NoSuchBible,  // no entry has the id given
    NoName,       // a name that is empty once trimmed
    NameTaken,    // another entry has the name
    InUse,        // the active entry cannot be removed
    NotALibrary,  // "Biblija" is neither a folder nor a link, and is not replaced
  };
  ShelfRefusal(Kind kind, std::string subject, const std::string& message)
      : std::runtime_error(message), kind_(kind), subject_(std::move(subject)) {}
  Kind kind() const { return kind_; }
  // What is refused: the id asked for, the name wanted or in use, the library folder.
  const std::string& subject() const { return subject_; }

 private:
  Kind kind_;
  std::string subject_;
};

// Called with the name of each step before it changes the file system; a
// test stops a change there to see that every step leaves one whole library.
using ShelfStep = std::function<void(std::string_view step)>;

class Shelf {
 public:
  // library is the folder the program reads; the shelf lies beside it.
  explicit Shelf(std::filesystem::path library, ShelfStep beforeStep = {});

  const std::filesystem::path& folder() const { return folder_; }
  // The library folder the program reads, "Biblija".
  const std::filesystem::path& library() const { return library_; }

  // The entries in the order they were put on the shelf.
  std::vector<ShelfEntry> entries() const;
  std::optional<ShelfEntry> active() const;

  // A library that is in place of "Biblija" but not on the shelf (a folder
  // from before the shelf, or a link to a library elsewhere), described as
  // takeEarlierLibrary would put it there, without an id; none when
  // "Biblija" leads to the shelf or is missing. Changes nothing.
  std::optional<ShelfEntry> earlierLibrary() const;

  // Puts the earlier library onto the shelf as it is, "Biblija" leading to
  // it all the time. False when there was nothing to take.
  bool takeEarlierLibrary();

  // Writes content as a new entry and, when asked or when "Biblija" leads to
  // no library yet, makes it the active one; returns its id. Names are cut
  // to kMaxNameSize bytes. Refuses (NotALibrary) when "Biblija" is something
  // the link must not replace, as use does.
  std::string add(const LibraryContent& content, const std::string& name, const std::string& source,
                  bool makeActive = true);

  // Makes the entry the one "Biblija" leads to. Refuses (NotALibrary) to
  // replace anything at "Biblija" but a link or a library folder (which is
  // taken onto the shelf first): a file there is the reader's, not ours.
  void use(const std::string& id);

  // Names the entry anew; names are unique on the shelf.
  void rename(const std::string& id, const std::string& name);

  // Deletes the entry and its library; the active entry is refused.
  void remove(const std::string& id);

  // The folder of the entry's library.
  std::filesystem::path entryPath(const std::string& id) const { return folder_ / id; }

  // The name, made unique on the shelf by a number in parentheses.
  std::string freeName(const std::string& wanted, const std::string& except = {}) const;

 private:
  void step(std::string_view name) const;
  std::filesystem::path describingFile(const std::string& id) const;
  void describe(const std::string& id, const ShelfEntry& entry) const;
  std::string newId() const;
  void makeFolder() const;
  void removeUnfinished() const;
  void checkReplaceable() const;
  void linkLibraryTo(const std::string& id) const;

  std::filesystem::path library_;
  std::filesystem::path folder_;
  ShelfStep beforeStep_;
};

}  // namespace biblija::builder
