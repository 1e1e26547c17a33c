#pragma once
// Standard output whose failures count: a full disk, /dev/full or a closed
// descriptor must not pass for a complete result.
#include <string_view>

namespace biblija::cli {

// Opens /dev/null read-only for each of the descriptors 0, 1 and 2 that is
// closed, so that no file the tool opens takes their place and a write to a
// closed standard output fails as it should.
void reserveStandardDescriptors();

// Writes bytes to standard output; false once any write has failed.
bool writeStandardOutput(std::string_view bytes);

// Flushes standard output. When anything written to it failed, says so on
// standard error and returns the file-error status; otherwise status.
int finishStandardOutput(int status);

}  // namespace biblija::cli
