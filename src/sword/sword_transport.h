#pragma once
// The transports InstallMgr downloads with, made to stop when asked. SWORD
// 1.9's own curl transports never tell curl to stop: a cancel
// (InstallMgr::terminate) takes effect only between two files, and a server
// that takes a request and never answers holds the transfer for good. These
// download with curl themselves: a cancel ends the download at the next
// progress report (curl makes one at least every second, also while it
// waits), and so does a server that sends nothing for a minute.
#include <remotetrans.h>

namespace biblija::sword {

// For http:// and https://: SWORD's reading of the server's folder listings, these downloads.
::sword::RemoteTransport* newHttpTransport(const char* host, ::sword::StatusReporter* reporter);
// For ftp://: the same.
::sword::RemoteTransport* newFtpTransport(const char* host, ::sword::StatusReporter* reporter);

}  // namespace biblija::sword
