/*
 * Starts a Python script with its standard output on a pipe, blocks until the first line and takes
 * the port from it. The object owns the process and the pipe's reading end; -1 marks each as
 * released, so kill() and the destructor can follow one another.
 */
#include "python_server.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <stdexcept>

extern char** environ;

namespace biblija::testing {
namespace {

// Debian's, which finds Debian's python3-* packages: a python3 earlier on
// PATH may be another that does not.
constexpr const char* kPython = "/usr/bin/python3";

}  // namespace

PythonServer::PythonServer(const char* script, const std::vector<std::string>& args) {
  int out[2];
  // O_CLOEXEC keeps both ends out of programs started later; the duplicate made at descriptor 1
  // lacks the flag, so the script keeps that one.
  if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  std::vector<std::string> words{kPython, "-u", "-c", script};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const int error = posix_spawn(&pid_, kPython, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  output_ = out[0];
  if (error != 0) {
    // After a failed spawn the process id is unspecified, so it is reset before stop() could
    // signal it.
    pid_ = -1;
    stop();
    throw std::runtime_error(std::string("cannot start ") + kPython);
  }
  // If the script dies early, the read meets the end of the pipe, because the parent has closed
  // its own writing end.
  std::string line;
  char c = 0;
  while (::read(output_, &c, 1) == 1 && c != '\n') line += c;
  std::smatch port;
  if (!std::regex_search(line, port, std::regex(" port ([0-9]+) "))) {
    stop();
    throw std::runtime_error("the server did not start: " + line);
  }
  port_ = std::stoi(port[1].str());
}

PythonServer::~PythonServer() { stop(); }

void PythonServer::kill() { end(SIGKILL); }

// The guard matters beyond repeated calls: kill() with 0 or -1 would signal whole groups of
// processes. waitpid then collects the child so that no zombie remains.
void PythonServer::end(int signal) {
  if (pid_ <= 0) return;
  ::kill(pid_, signal);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void PythonServer::stop() {
  end(SIGTERM);
  if (output_ >= 0) ::close(output_);
  output_ = -1;
}

}  // namespace biblija::testing
