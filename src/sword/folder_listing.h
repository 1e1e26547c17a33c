#pragma once
// The names a repository's server gives for the files of a folder: an HTML
// index page (http, https) or a plain list of names (ftp). The server is not
// trusted: only plain file names are taken, never a path.
#include <string>
#include <string_view>
#include <vector>

namespace biblija::sword {

// A name that can only mean a file inside the folder it is read in: not
// empty, not "." or "..", not hidden, no "/" or "\", no control bytes.
bool isPlainFileName(std::string_view name);

// The plain file names that a folder listing links to or lists, each once,
// in the order they come: HTML links (href="...", percent-encoded), else one
// name a line. Links to folders, to other pages and to other places are
// left out, and so is every name that is not plain.
std::vector<std::string> plainNamesInListing(std::string_view listing);

}  // namespace biblija::sword
