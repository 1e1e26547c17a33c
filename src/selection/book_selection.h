#pragma once
// What the book selection commands do to the book check list and the search
// session. The window runs these from its handlers; loading the idle movie
// and showing the search mode before a bulk command are the window's part.
#include "search/search_session.h"

namespace biblija {

class CheckListBox;

enum class BookSelectionCommand {
  AllBooks,      // Button2Click
  NoBook,        // Button4Click
  OldTestament,  // Button5Click
  NewTestament,  // Button3Click
};

// Sets the checks of the command (rows to check before rows to clear), makes
// the testament commands' row current and visible, and marks the criteria
// changed whether or not a check changed.
void applyBookSelectionCommand(CheckListBox& list, BookSelectionCommand command,
                               SearchSession& session);

// The answer to both notifications of the list (CheckListBox1Click and
// CheckListBox1ClickCheck): mark the criteria changed and flip the current
// row's check.
void answerBookListNotification(CheckListBox& list, SearchSession& session);

}  // namespace biblija
