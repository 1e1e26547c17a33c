#pragma once
// biblija build --list-sword: the installed SWORD Bible modules, one a line,
// with their language codes and descriptions in columns.
namespace biblija::cli {

// Prints the list to standard output; returns the exit status.
int listSwordBibles();

}  // namespace biblija::cli
