/*
 * Runs a small pyftpdlib script through PythonServer with the folder as its argument. The script
 * binds port 0, so the system picks a free port, and prints it in the wording that PythonServer
 * searches for.
 */
#include "local_ftp_server.h"

namespace biblija::testing {
namespace {

// Argument: the folder. Passive data connections go to the same address.
constexpr const char* kServer = R"(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
class Handler(FTPHandler):
    authorizer = DummyAuthorizer()
Handler.authorizer.add_anonymous(sys.argv[1])
server = FTPServer(("127.0.0.1", 0), Handler)
print("Serving FTP on 127.0.0.1 port", server.address[1], "...", flush=True)
server.serve_forever()
)";

}  // namespace

// server_ is declared before address_, so the port is known when the address is built.
LocalFtpServer::LocalFtpServer(const std::filesystem::path& folder)
    : server_(kServer, {folder.string()}), address_("ftp://127.0.0.1:" + std::to_string(server_.port())) {}

}  // namespace biblija::testing
