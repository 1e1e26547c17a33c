/*
 * Chooses the repository class by how the location begins, a server or a local folder, and turns a
 * caller's wish to stop into an exception.
 */
#include "sword/repository_source.h"

#include <string_view>

#include "builder/message_text.h"
#include "sword/folder_repository.h"
#include "sword/server_repository.h"

namespace biblija::sword {

void throwIfCancelled(const InstallProgress& progress) {
  // A caller may leave cancelled unset, so it is tested before the call.
  if (progress.cancelled && progress.cancelled()) throw SwordCancelled();
}

std::unique_ptr<RepositorySource> RepositorySource::open(const std::string& location) {
  for (const std::string_view scheme : {"http://", "https://", "ftp://"}) {
    if (!location.starts_with(scheme)) continue;
    std::string address = location;
    while (address.ends_with('/')) address.pop_back();
    const std::string_view rest = std::string_view(address).substr(scheme.size());
    if (rest.empty() || rest.front() == '/' || rest.front() == '?')
      throw SwordError("the repository address '" + builder::shownField(location) + "' names no host");
    return std::make_unique<ServerRepository>(std::move(address));
  }
  if (location.find("://") != std::string::npos)
    throw SwordError("'" + builder::shownField(location) + "': only http://, https:// and ftp:// repositories can be used");
  return std::make_unique<FolderRepository>(location);
}

}  // namespace biblija::sword
