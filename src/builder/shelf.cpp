/*
 * Keeps libraries under numbered names in the shelf folder, each with a "key=value" description
 * beside it, and switches between them by replacing one symbolic link at the library path. The
 * state is on disk: entries() reads the folder anew at each call, and the other methods find ids
 * and names through it. add and use first take in a library standing at the library path itself,
 * because linkLibraryTo can replace a link but not a folder. Descriptions are written before the
 * entries they belong to; one left alone is skipped by entries() and cleared by
 * removeUnfinished().
 */
#include "builder/shelf.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "builder/atomic_file.h"
#include "builder/file_output.h"
#include "builder/message_text.h"
#include "library/library_error.h"
#include "library/page.h"

namespace fs = std::filesystem;

namespace biblija::builder {
namespace {

constexpr std::string_view kDescriptionExtension = ".opis";
// A name, a source and a date, each at most kMaxValueSize bytes.
constexpr std::size_t kMaxDescriptionSize = std::size_t(64) << 10;
constexpr std::size_t kMaxValueSize = 4096;
// The largest number isId takes.
constexpr unsigned long kLargestId = 999'999'999;

// The lines of an entry's description; none when it is missing, too large
// or no regular file (a FIFO there must not hold the window).
std::vector<std::string> descriptionLines(const fs::path& file) {
  std::string buffer;
  std::string_view text;
  try {
    text = readWholeFile(file, buffer, kMaxDescriptionSize);
  } catch (const LibraryError&) {
    return {};
  }
  std::vector<std::string_view> lines;
  splitLines(text, lines);
  return {lines.begin(), lines.end()};
}

// One to nine digits, so std::stoul on an id cannot overflow, and no id can contain a "/" or be
// "..".
bool isId(std::string_view name) {
  return !name.empty() && name.size() < 10 && std::all_of(name.begin(), name.end(), [](char c) {
           return c >= '0' && c <= '9';
         });
}

// What a link to the entry holds, relative to the folder of "Biblija".
std::string linkText(const std::string& id) { return std::string(kShelfFolderName) + "/" + id; }

// Gives the link's text without following it, so a link whose target is gone still has one. None
// for a missing path, for anything but a link and for a link that cannot be read.
std::optional<fs::path> linkTarget(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(path, ec))) return std::nullopt;
  fs::path target = fs::read_symlink(path, ec);
  if (ec) return std::nullopt;
  return target;
}

std::string localTime(std::time_t when) {
  std::tm parts{};
  ::localtime_r(&when, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts);
  return text;
}

// A value on one line of the description.
std::string oneLine(std::string text) {
  // A line break inside a value would start a new line of the description: a name "A\nsource=B"
  // would read back as a source too. Bytes from 0x80 up stay, which keeps UTF-8 whole.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return text;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string randomLetters() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device device;
  std::string letters(6, 'a');
  // sizeof counts the closing NUL as well; the - 1 keeps it out of the names.
  for (char& c : letters) c = kLetters[device() % (sizeof kLetters - 1)];
  return letters;
}

// The placeholder that the taking of an earlier library leaves when it is
// stopped before its exchange: a link to where it will lead from "Biblija".
bool isPlaceholder(const fs::path& entry, const std::string& id) {
  // Entry 7 is a placeholder when it holds "Police/7". Read from inside the shelf folder that text
  // leads nowhere useful, but once the link sits at the library path it leads to entry 7.
  const std::optional<fs::path> target = linkTarget(entry);
  return target && *target == linkText(id);
}

ShelfRefusal noSuchBible(const std::string& id) {
  return ShelfRefusal(ShelfRefusal::Kind::NoSuchBible, id, "There is no Bible " + shownField(id) + " on the shelf");
}

std::optional<ShelfEntry> findEntry(const std::vector<ShelfEntry>& entries, const std::string& id) {
  for (const ShelfEntry& entry : entries)
    if (entry.id == id) return entry;
  return std::nullopt;
}

}  // namespace

Shelf::Shelf(fs::path library, ShelfStep beforeStep)
    : library_(std::move(library)), folder_(library_.parent_path() / kShelfFolderName),
      beforeStep_(std::move(beforeStep)) {}

void Shelf::step(std::string_view name) const {
  if (beforeStep_) beforeStep_(name);
}

fs::path Shelf::describingFile(const std::string& id) const {
  return folder_ / (id + std::string(kDescriptionExtension));
}

std::vector<ShelfEntry> Shelf::entries() const {
  const std::optional<fs::path> activeLink = linkTarget(library_);
  std::vector<ShelfEntry> found;
  std::error_code ec;
  // With the error code, a shelf folder that does not exist yet gives an empty list instead of an
  // exception.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string id = it->path().filename().string();
    std::error_code statusError;
    const fs::file_status status = it->symlink_status(statusError);
    if (!isId(id) || !(fs::is_directory(status) || fs::is_symlink(status)) || isPlaceholder(it->path(), id))
      continue;
    // These values stand when the description is missing or lacks a key, so entry 3 then shows as
    // "Biblija 3". Whether it is active is decided by comparing link texts, not by resolving
    // paths.
    ShelfEntry entry{id, "Biblija " + id, "", "", activeLink && *activeLink == linkText(id), fs::is_symlink(status)};
    for (const std::string& line : descriptionLines(describingFile(id))) {
      // Split at the first "=", so a value may itself contain more of them.
      const auto equals = line.find('=');
      if (equals == std::string::npos) continue;
      const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
      if (key == "name" && !value.empty()) entry.name = value;
      if (key == "source") entry.source = value;
      if (key == "date") entry.date = value;
    }
    found.push_back(std::move(entry));
  }
  // By number, not by text, which would put "10" before "9".
  std::sort(found.begin(), found.end(),
            [](const ShelfEntry& a, const ShelfEntry& b) { return std::stoul(a.id) < std::stoul(b.id); });
  return found;
}

std::optional<ShelfEntry> Shelf::active() const {
  for (ShelfEntry& entry : entries())
    if (entry.active) return std::move(entry);
  return std::nullopt;
}

// With "Biblija" and "Biblija (2)" on the shelf, a wanted "Biblija" becomes "Biblija (3)". The
// entry with the id except does not count, so that rename can let an entry keep its own name.
std::string Shelf::freeName(const std::string& wanted, const std::string& except) const {
  const std::vector<ShelfEntry> all = entries();
  const auto taken = [&](const std::string& name) {
    return std::any_of(all.begin(), all.end(),
                       [&](const ShelfEntry& entry) { return entry.id != except && entry.name == name; });
  };
  std::string name = wanted;
  for (int number = 2; taken(name); ++number) name = wanted + " (" + std::to_string(number) + ")";
  return name;
}

void Shelf::describe(const std::string& id, const ShelfEntry& entry) const {
  // Three values of at most 4096 bytes and their keys stay well below kMaxDescriptionSize, past
  // which descriptionLines would return nothing.
  const auto value = [](const std::string& text) { return cutBetweenCharacters(oneLine(text), kMaxValueSize); };
  writeFileAtomically(describingFile(id), "name=" + value(entry.name) + "\nsource=" + value(entry.source) +
                                              "\ndate=" + value(entry.date) + "\n");
}

// The number after the largest in use; once that would be too long to be
// an id, the smallest number no entry uses.
std::string Shelf::newId() const {
  std::set<unsigned long> taken;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // The number of a description without an entry counts as taken too, so a new entry never
    // shares it.
    if (name.ends_with(kDescriptionExtension)) name.resize(name.size() - kDescriptionExtension.size());
    if (isId(name)) taken.insert(std::stoul(name));
  }
  const unsigned long last = taken.empty() ? 0 : *taken.rbegin();
  // The set is sorted, so its last element is the largest: 3 and 7 in use give 8, not 4. Only when
  // 999999999 is in use are the gaps searched from 1 up.
  if (last < kLargestId) return std::to_string(last + 1);
  unsigned long free = 1;
  while (taken.contains(free)) ++free;
  return std::to_string(free);
}

void Shelf::makeFolder() const {
  if (::mkdir(folder_.c_str(), 0777) != 0 && errno != EEXIST) throwFileError("Cannot create folder", folder_, errno);
}

void Shelf::removeUnfinished() const {
  removeStaleTemporaries(library_);
  // The same base path as in remove(), whose set-aside folders are what this finds.
  removeStaleTemporaries(folder_ / "removed");
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code ignored;
    if (isId(name) && isPlaceholder(it->path(), name)) {
      fs::remove(it->path(), ignored);
      fs::remove(describingFile(name), ignored);
    } else if (name.ends_with(kDescriptionExtension)) {
      const std::string id = name.substr(0, name.size() - kDescriptionExtension.size());
      // symlink_status looks at the entry itself: a link to a library elsewhere that is currently
      // absent is still an entry and keeps its description.
      if (isId(id) && !fs::exists(fs::symlink_status(entryPath(id), ignored))) fs::remove(it->path(), ignored);
    }
  }
}

// Makes the new link under a temporary name beside the library path, then renames it over the old
// one, so the path is never without a link in between. A folder at the library path must have been
// taken onto the shelf before, since rename does not put a link over a folder.
void Shelf::linkLibraryTo(const std::string& id) const {
  removeStaleTemporaries(library_);
  std::string link = temporaryTemplate(library_);
  // Cuts off the six placeholder characters that mkdtemp would fill in; for a link, randomLetters
  // supplies them.
  link.resize(link.size() - 6);
  step("link");
  // symlink never overwrites: a name in use fails with EEXIST and another is tried, while any
  // other error ends the attempt.
  for (std::string name = link + randomLetters();; name = link + randomLetters()) {
    if (::symlink(linkText(id).c_str(), name.c_str()) == 0) {
      link = name;
      break;
    }
    if (errno != EEXIST) throwFileError("Cannot create link", name, errno);
  }
  step("swap");
  if (::rename(link.c_str(), library_.c_str()) != 0) {
    // Saved first, because unlink may change errno.
    const int error = errno;
    ::unlink(link.c_str());
    throwFileError("Cannot replace link", library_, error);
  }
}

std::optional<ShelfEntry> Shelf::earlierLibrary() const {
  if (const std::optional<fs::path> target = linkTarget(library_)) {
    const std::string text = target->string();
    const std::string prefix = std::string(kShelfFolderName) + "/";
    if (text.starts_with(prefix) && isId(text.substr(prefix.size()))) return std::nullopt;
    // A link to a library elsewhere, such as one an administrator built: the
    // entry is a link to it too, and removing the entry removes only that.
    const fs::path elsewhere =
        target->is_absolute() ? *target : fs::absolute(library_.parent_path() / *target).lexically_normal();
    // The source becomes the text of a link inside the shelf folder, one level deeper, where a
    // relative path would lead elsewhere. For a library path /a/Biblija holding "../b/Old", it is
    // therefore stored as /b/Old.
    return ShelfEntry{"", freeName(elsewhere.filename().string()), elsewhere.string(), localTime(std::time(nullptr)),
                      true, true};
  }
  struct stat made {};
  if (::lstat(library_.c_str(), &made) != 0 || !S_ISDIR(made.st_mode)) return std::nullopt;
  return ShelfEntry{"", freeName("Biblija"), "biblioteka od ranije", localTime(made.st_mtime), true};
}

// Clears leftovers before choosing the id, then writes the description, then makes the entry. A
// link is copied to the shelf before the library path is switched; a folder trades places with a
// placeholder. Each failure up to that point removes the description again.
bool Shelf::takeEarlierLibrary() {
  const std::optional<ShelfEntry> earlier = earlierLibrary();
  if (!earlier) return false;
  makeFolder();
  removeUnfinished();
  const std::string id = newId();
  std::error_code ec;
  step("describe");
  describe(id, *earlier);
  if (fs::is_symlink(fs::symlink_status(library_, ec))) {
    step("entry");
    fs::create_directory_symlink(earlier->source, entryPath(id), ec);
    if (ec) {
      const int error = ec.value();
      fs::remove(describingFile(id), ec);
      throwFileError("Cannot create link", entryPath(id), error);
    }
    linkLibraryTo(id);
    return true;
  }
  // A folder: exchanged in one step with a link that, once in its place,
  // leads to where the folder then lies.
  step("placeholder");
  if (::symlink(linkText(id).c_str(), entryPath(id).c_str()) != 0) {
    const int error = errno;
    fs::remove(describingFile(id), ec);
    throwFileError("Cannot create link", entryPath(id), error);
  }
  step("exchange");
  // RENAME_EXCHANGE needs both names to exist, which is why the placeholder is made first.
  // Afterwards the folder lies at the entry's path and the link at the library path, with no
  // moment when either is missing.
  if (::renameat2(AT_FDCWD, library_.c_str(), AT_FDCWD, entryPath(id).c_str(), RENAME_EXCHANGE) != 0) {
    const int error = errno;
    fs::remove(entryPath(id), ec);
    fs::remove(describingFile(id), ec);
    throwFileError("Cannot put on the shelf", library_, error);
  }
  return true;
}

std::string Shelf::add(const LibraryContent& content, const std::string& name, const std::string& source,
                       bool makeActive) {
  // Before anything is written, so a refusal leaves the shelf untouched.
  checkReplaceable();
  makeFolder();
  // Before newId, so on an empty shelf the earlier library becomes 1 and the new one 2.
  takeEarlierLibrary();
  removeUnfinished();
  const std::string id = newId();
  step("describe");
  // Trimmed after the cut, which may itself leave a space at the end. An empty name is stored
  // empty, and entries() then shows the default made from the id.
  describe(id, {id, freeName(trimmed(cutBetweenCharacters(oneLine(name), kMaxNameSize))), source,
                localTime(std::time(nullptr))});
  try {
    step("write");
    writeLibrary(entryPath(id), content, false);
  } catch (...) {
    std::error_code ignored;
    fs::remove(describingFile(id), ignored);
    throw;
  }
  // Without makeActive the link is still set when no entry is active, so the first library on the
  // shelf can be read at once.
  if (makeActive || !active()) linkLibraryTo(id);
  return id;
}

void Shelf::checkReplaceable() const {
  struct stat found {};
  // lstat, so a link passes whatever it leads to. A missing path passes as well: there is nothing
  // to lose.
  if (::lstat(library_.c_str(), &found) != 0 || S_ISLNK(found.st_mode) || S_ISDIR(found.st_mode)) return;
  throw ShelfRefusal(ShelfRefusal::Kind::NotALibrary, library_.string(),
                     "\"" + library_.string() + "\" is neither a library nor a link to one; it is not replaced");
}

void Shelf::use(const std::string& id) {
  // Looked up before any change, so an unknown id does not cause the earlier library to be moved.
  if (!findEntry(entries(), id)) throw noSuchBible(id);
  checkReplaceable();
  takeEarlierLibrary();
  linkLibraryTo(id);
}

void Shelf::rename(const std::string& id, const std::string& name) {
  std::optional<ShelfEntry> entry = findEntry(entries(), id);
  if (!entry) throw noSuchBible(id);
  const std::string wanted = trimmed(cutBetweenCharacters(oneLine(name), kMaxNameSize));
  if (wanted.empty()) throw ShelfRefusal(ShelfRefusal::Kind::NoName, wanted, "A Bible needs a name");
  // freeName returns the wanted name unchanged only when no other entry has it; here a clash is
  // refused rather than numbered.
  if (freeName(wanted, id) != wanted)
    throw ShelfRefusal(ShelfRefusal::Kind::NameTaken, wanted,
                       "There is a Bible named " + shownField(wanted) + " on the shelf already");
  entry->name = wanted;
  // The description is written whole, so source and date are carried over from the entry just
  // read.
  describe(id, *entry);
}

void Shelf::remove(const std::string& id) {
  const std::optional<ShelfEntry> entry = findEntry(entries(), id);
  if (!entry) throw noSuchBible(id);
  if (entry->active) throw ShelfRefusal(ShelfRefusal::Kind::InUse, entry->name, "The Bible in use cannot be removed");
  std::error_code ec;
  step("set aside");
  if (fs::is_symlink(fs::symlink_status(entryPath(id), ec))) {
    // unlink takes away the link alone; the library it leads to stays.
    if (::unlink(entryPath(id).c_str()) != 0) throwFileError("Cannot remove", entryPath(id), errno);
    fs::remove(describingFile(id), ec);
    return;
  }
  // Out of sight in one step; the files go after.
  std::string aside = temporaryTemplate(folder_ / "removed");
  if (!::mkdtemp(aside.data())) throwFileError("Cannot remove", entryPath(id), errno);
  // A folder may be renamed over an empty one, so the entry takes the place of the folder mkdtemp
  // has just made. If that fails, the entry is still where it was.
  if (::rename(entryPath(id).c_str(), aside.c_str()) != 0) {
    const int error = errno;
    ::rmdir(aside.c_str());
    throwFileError("Cannot remove", entryPath(id), error);
  }
  step("forget");
  fs::remove(describingFile(id), ec);
  // The entry is already gone from the shelf, so an error here is not reported; what remains lies
  // under the temporary name that removeUnfinished() looks for.
  fs::remove_all(aside, ec);
}

}  // namespace biblija::builder
