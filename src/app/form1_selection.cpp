// The book selection commands.
#include "app/form1.h"

#include "app/search_panel.h"
#include "selection/book_selection.h"

using namespace biblija;

namespace {

// A bulk command shows the search mode with the idle movie in the player.
void runBulkCommand(TForm1& form, BookSelectionCommand command, SearchSession& session) {
  form.LoadIdleMovie();
  form.ShowMode(form.Panel1);
  applyBookSelectionCommand(*form.Panel1->CheckListBox1, command, session);
}

}  // namespace

void TForm1::Button2Click() { runBulkCommand(*this, BookSelectionCommand::AllBooks, Session); }
void TForm1::Button4Click() { runBulkCommand(*this, BookSelectionCommand::NoBook, Session); }
void TForm1::Button5Click() { runBulkCommand(*this, BookSelectionCommand::OldTestament, Session); }
void TForm1::Button3Click() { runBulkCommand(*this, BookSelectionCommand::NewTestament, Session); }

void TForm1::CheckListBox1Click() { answerBookListNotification(*Panel1->CheckListBox1, Session); }
void TForm1::CheckListBox1ClickCheck() { answerBookListNotification(*Panel1->CheckListBox1, Session); }
