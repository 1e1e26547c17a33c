#pragma once
// The sub-commands of the biblija tool. Each takes the arguments after its
// name and returns the process exit status.
#include <string>
#include <vector>

namespace biblija::cli {

using Arguments = std::vector<std::string>;

// Exit statuses shared by the sub-commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFileError = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitTooManyResults = 3;

int searchCommand(const Arguments& args);
int formsCommand(const Arguments& args);
int showCommand(const Arguments& args);
int buildCommand(const Arguments& args);
int swordInstallCommand(const Arguments& args);
int shelfCommand(const Arguments& args);
int notesCommand(const Arguments& args);

}  // namespace biblija::cli
