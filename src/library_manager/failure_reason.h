#pragma once
// Why a change of the library failed, in Serbian for the window. The core
// says it in English for the command line; its refusals carry their kinds,
// which are said here in the window's words.
#include <exception>

#include <QString>

namespace biblija {

// The shelf's refusals and a Bible text's faulty line in Serbian; any other
// error (of the file system, of SWORD) as its message says.
QString failureReason(const std::exception& error);

}  // namespace biblija
