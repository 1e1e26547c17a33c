/*
 * Turns a gzip-compressed tar archive in memory into names and contents, in the archive's order.
 * An entry's kind, name and declared size are checked before memory is set aside for its contents,
 * and its length and line count before it is kept. The first failure throws, so a caller gets the
 * whole list or nothing. Two entries of the same name are both kept; readModuleConfs gives modules
 * defined twice a problem.
 */
#include "sword/module_list.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>

#include "builder/message_text.h"
#include "sword/folder_listing.h"
#include "sword/sword_bible.h"

namespace biblija::sword {
namespace {

using Archive = std::unique_ptr<archive, decltype(&archive_read_free)>;

[[noreturn]] void unusable(std::string_view where, const std::string& why) {
  throw SwordError("the module list " + builder::withControlsEscaped(std::string("\"") + std::string(where) + "\"") +
                   " cannot be unpacked: " + why);
}

std::string shownName(const char* name) { return "'" + builder::shownField(name ? name : "") + "'"; }

// The folders the list may hold besides its files: ".", "mods.d", "./mods.d".
bool isListFolder(std::string_view name) {
  // "./mods.d/" becomes "mods.d", and "./" becomes empty.
  if (name.starts_with("./")) name.remove_prefix(2);
  if (name.ends_with('/')) name.remove_suffix(1);
  return name.empty() || name == "." || name == "mods.d";
}

// NAME.conf for "mods.d/NAME.conf" or "./mods.d/NAME.conf", else empty.
std::string confName(std::string_view name) {
  if (name.starts_with("./")) name.remove_prefix(2);
  if (!name.starts_with("mods.d/")) return {};
  name.remove_prefix(7);
  // "./mods.d/kjv.conf" has become "kjv.conf" here; a bare ".conf" is five characters long and has
  // no NAME, so it is refused.
  if (!isPlainFileName(name) || !name.ends_with(".conf") || name.size() == 5) return {};
  return std::string(name);
}

}  // namespace

std::vector<ConfFile> unpackModuleList(std::string_view packed, std::string_view where) {
  Archive reader(archive_read_new(), archive_read_free);
  if (!reader) throw std::bad_alloc();
  archive_read_support_filter_gzip(reader.get());
  archive_read_support_format_tar(reader.get());
  if (archive_read_open_memory(reader.get(), packed.data(), packed.size()) != ARCHIVE_OK)
    unusable(where, archive_error_string(reader.get()));

  std::vector<ConfFile> confs;
  std::uint64_t unpacked = 0;
  for (std::size_t count = 0;; ++count) {
    archive_entry* entry = nullptr;
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    // A mere warning from libarchive also ends the unpacking here.
    if (status != ARCHIVE_OK) unusable(where, archive_error_string(reader.get()));
    // Skipped folders count too; the 20001st header throws.
    if (count == kMaxListEntries) unusable(where, "it holds more than " + std::to_string(kMaxListEntries) + " entries");
    const char* path = archive_entry_pathname(entry);
    const std::string_view name = path ? path : "";
    // A hard link can have the type of a regular file, so the type alone would not reveal it.
    const bool link = archive_entry_hardlink(entry) || archive_entry_symlink(entry);
    if (archive_entry_filetype(entry) == AE_IFDIR && !link && isListFolder(name)) continue;
    const std::string conf = confName(name);
    if (conf.empty() || link || archive_entry_filetype(entry) != AE_IFREG)
      unusable(where, "its entry " + shownName(path) + " is not a file mods.d/NAME.conf");
    const la_int64_t size = archive_entry_size(entry);
    if (size < 0 || std::uint64_t(size) > kMaxConfSize)
      unusable(where, "its entry " + shownName(path) + " is larger than any .conf file");
    // Cannot overflow: each size is at most 1 MiB, and the total was within 64 MiB before.
    unpacked += std::uint64_t(size);
    if (unpacked > kMaxUnpackedListSize)
      unusable(where, "it unpacks to more than " + std::to_string(kMaxUnpackedListSize >> 20) + " MiB");
    std::string bytes(std::size_t(size), '\0');
    // An error gives a negative count and a truncated entry a smaller one; neither equals size,
    // which is not negative here. An empty file passes with 0.
    if (archive_read_data(reader.get(), bytes.data(), bytes.size()) != size)
      unusable(where, "its entry " + shownName(path) + " is cut short");
    if (std::size_t(std::count(bytes.begin(), bytes.end(), '\n')) > kMaxConfLines)
      unusable(where, "its entry " + shownName(path) + " has more lines than any .conf file");
    confs.push_back(ConfFile{conf, std::move(bytes)});
  }
  return confs;
}

}  // namespace biblija::sword
