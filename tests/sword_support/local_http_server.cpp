/*
 * Serves a folder with a Python script whose handler tries the rules in order and otherwise serves
 * files; the first rule whose path occurs in the request wins. Rules travel as command-line words,
 * and the answer's name selects the handler's method. News of a stall comes back over the script's
 * standard output, which stalled() polls.
 */
#include "local_http_server.h"

#include <poll.h>
#include <unistd.h>

namespace biblija::testing {
namespace {

// http.server's file handler, except for the requests that a rule answers
// otherwise (rules as arguments: path, answer, value); it announces the port
// as `python3 -m http.server` does, and each stall.
constexpr const char* kServer = R"(
import functools, http.server, sys, threading, time
folder = sys.argv[1]
rules = [sys.argv[i:i + 3] for i in range(2, len(sys.argv), 3)]
class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        for path, answer, value in rules:
            if path in self.path:
                return getattr(self, answer)(value)
        super().do_GET()
    def stall(self, value):
        print("stalled", self.path, flush=True)
        threading.Event().wait()
    def endless(self, value):
        self.send_response(200)
        self.end_headers()
        block = b"\0" * 65536
        while True:
            self.wfile.write(block)
    def trickle(self, value):
        self.send_response(200)
        self.send_header("Content-Length", "1000000")
        self.end_headers()
        while True:
            self.wfile.write(b"\0")
            time.sleep(0.4)
    def status(self, value):
        body = b"<html><body>The file has moved.</body></html>"
        self.send_response(int(value))
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def redirect(self, value):
        self.send_response(302)
        self.send_header("Location", value)
        self.send_header("Content-Length", "0")
        self.end_headers()
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
server.daemon_threads = True
print("Serving HTTP on 127.0.0.1 port", server.server_address[1], "...", flush=True)
server.serve_forever()
)";

// The names must match the methods of Handler in the script, where getattr looks them up, so a new
// enumerator needs a method there too.
const char* answerName(HttpRule::Answer answer) {
  switch (answer) {
    case HttpRule::Answer::Stall: return "stall";
    case HttpRule::Answer::Endless: return "endless";
    case HttpRule::Answer::Trickle: return "trickle";
    case HttpRule::Answer::Status: return "status";
    case HttpRule::Answer::Redirect: return "redirect";
  }
  return "";
}

// The script reads the folder from argv[1] and the rules from argv[2] on in steps of three, so
// each rule must give exactly three words even when its value is empty. Two rules make 1 + 2 * 3 =
// 7 arguments.
std::vector<std::string> serverArguments(const std::filesystem::path& folder, const std::vector<HttpRule>& rules) {
  std::vector<std::string> args{folder.string()};
  for (const HttpRule& rule : rules) args.insert(args.end(), {rule.path, answerName(rule.answer), rule.value});
  return args;
}

}  // namespace

// The members are initialised in the order of their declaration: server_ returns from its
// constructor with the port read, then address_ uses it.
LocalHttpServer::LocalHttpServer(const std::filesystem::path& folder, const std::vector<HttpRule>& rules)
    : server_(kServer, serverArguments(folder, rules)),
      address_("http://127.0.0.1:" + std::to_string(server_.port())) {}

LocalHttpServer::LocalHttpServer(const std::filesystem::path& folder, const std::string& stallOn)
    : LocalHttpServer(folder, std::vector<HttpRule>{{stallOn, HttpRule::Answer::Stall}}) {}

// The zero timeout makes poll return at once, and read runs only when poll reports something, so
// this does not block. After the port line the script prints nothing but stalls, so a single byte
// is proof, and the flag keeps it for later calls. Once the server has ended, read returns 0 and
// that does not count as a stall.
bool LocalHttpServer::stalled() {
  pollfd ready{server_.output(), POLLIN, 0};
  char c = 0;
  if (!stalled_ && ::poll(&ready, 1, 0) == 1 && ::read(server_.output(), &c, 1) == 1) stalled_ = true;
  return stalled_;
}

// kill() also waits for the process, so its sockets are closed on return. The output pipe stays
// open, so stalled() can still be asked afterwards.
void LocalHttpServer::breakOff() { server_.kill(); }

}  // namespace biblija::testing
