/*
 * Produces a gzip-packed tar archive by running a Python script and waiting for it to finish.
 * Entries are passed as command-line words, three to an entry, so a name or content cannot hold a
 * zero byte; Zeros therefore sends a count and the script makes the bytes. Kinds and formats go
 * over as names that must match the script's.
 */
#include "module_list_writer.h"

#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>

extern char** environ;

namespace biblija::testing {
namespace {

// Arguments: the file, the format, then kind, name and bytes of each entry.
constexpr const char* kWriter = R"(
import gzip, io, sys, tarfile
out, fmt = sys.argv[1], getattr(tarfile, sys.argv[2])
def raw(text):
    return text.encode("utf-8", "surrogateescape")
class Zeros(io.RawIOBase):
    def __init__(self, n):
        self.n = n
    def readable(self):
        return True
    def readinto(self, b):
        k = min(len(b), self.n)
        b[:k] = bytes(k)
        self.n -= k
        return k
with open(out, "wb") as file, gzip.GzipFile(fileobj=file, mode="wb") as packed:
    tar = tarfile.open(fileobj=packed, mode="w", format=fmt)
    args = sys.argv[3:]
    for i in range(0, len(args), 3):
        kind, name, payload = args[i:i + 3]
        info = tarfile.TarInfo(name)
        content = None
        if kind == "file":
            info.size = len(raw(payload))
            content = io.BytesIO(raw(payload))
        elif kind == "folder":
            info.type = tarfile.DIRTYPE
        elif kind == "symlink":
            info.type, info.linkname = tarfile.SYMTYPE, payload
        elif kind == "hardlink":
            info.type, info.linkname = tarfile.LNKTYPE, payload
        elif kind == "fifo":
            info.type = tarfile.FIFOTYPE
        elif kind == "zeros":
            info.size = int(payload)
            content = io.BufferedReader(Zeros(info.size))
        elif kind == "claims":
            info.size = int(payload)
            packed.write(info.tobuf(fmt, "utf-8", "surrogateescape"))
            sys.exit(0)
        tar.addfile(info, content)
    tar.close()
)";

// These are the words that the script's if-chain compares. One that it did not know would come out
// as an empty regular file, the default of TarInfo.
const char* kindName(ListEntry::Kind kind) {
  switch (kind) {
    case ListEntry::Kind::File: return "file";
    case ListEntry::Kind::Folder: return "folder";
    case ListEntry::Kind::Symlink: return "symlink";
    case ListEntry::Kind::Hardlink: return "hardlink";
    case ListEntry::Kind::Fifo: return "fifo";
    case ListEntry::Kind::Zeros: return "zeros";
    case ListEntry::Kind::Claims: return "claims";
  }
  return "";
}

// These are names of constants in tarfile, fetched with getattr; an unknown one ends the script
// with an error, which shows in its exit status.
const char* formatName(ListFormat format) {
  switch (format) {
    case ListFormat::Ustar: return "USTAR_FORMAT";
    case ListFormat::Gnu: return "GNU_FORMAT";
    case ListFormat::Pax: return "PAX_FORMAT";
  }
  return "";
}

}  // namespace

// A Claims entry writes its header and ends the script with status 0, so entries after it are left
// out and this function still succeeds.
void writeModuleList(const std::filesystem::path& file, const std::vector<ListEntry>& entries, ListFormat format) {
  // With -c the script sees the file as sys.argv[1], the format as sys.argv[2] and the entries
  // from sys.argv[3] on. Two entries make 5 + 2 * 3 = 11 words here.
  std::vector<std::string> args{"python3", "-c", kWriter, file.string(), formatName(format)};
  for (const ListEntry& entry : entries) args.insert(args.end(), {kindName(entry.kind), entry.name, entry.bytes});
  // The spawn call takes writable C strings closed by a null pointer. They point into args, which
  // must not change until the call is over.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "python3", nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start python3");
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal has no exit status, so WIFEXITED is tested first.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("cannot write the module list " + file.string());
}

}  // namespace biblija::testing
