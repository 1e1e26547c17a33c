#pragma once
// A repository's module list, mods.d.tar.gz: the .conf file of each module,
// unpacked into memory by a reader that trusts nothing in it. Only regular
// files named mods.d/NAME.conf with a plain NAME are taken, each and all of
// them under limits of size and lines; any other entry (a name with "..",
// an absolute name, a link, a device, a file elsewhere) makes the whole list
// unusable.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace biblija::sword {

// No .conf file comes near this; CrossWire's whole list unpacks to a few MB.
inline constexpr std::uint64_t kMaxConfSize = std::uint64_t(1) << 20;
// Nor this, a few hundred lines at most: SWORD's parser keeps each line
// several times over, at about a kB each.
inline constexpr std::size_t kMaxConfLines = 10000;
inline constexpr std::uint64_t kMaxUnpackedListSize = std::uint64_t(64) << 20;
inline constexpr std::size_t kMaxListEntries = 20000;

struct ConfFile {
  std::string name;   // "kjv.conf"
  std::string bytes;  // as the repository has it
};

// The .conf files of the gzip-compressed tar archive `packed`. Throws
// SwordError "the module list <where> cannot be unpacked: <why>".
std::vector<ConfFile> unpackModuleList(std::string_view packed, std::string_view where);

}  // namespace biblija::sword
