#include "selection/book_selection.h"

#include "library/catalogue.h"
#include "selection/check_list_box.h"

namespace biblija {
namespace {

struct CommandEffect {
  int firstChecked;  // rows firstChecked..lastChecked end up checked, all others cleared
  int lastChecked;
  int currentRow;  // -1: the current row stays as it is
};

// The New Testament command makes row 54 current, not the testament's first.
constexpr int kNewTestamentCurrentRow = 54;

CommandEffect effectOf(BookSelectionCommand command) {
  switch (command) {
    case BookSelectionCommand::AllBooks: return {0, kBookCount - 1, -1};
    case BookSelectionCommand::NoBook: return {0, -1, -1};
    case BookSelectionCommand::OldTestament: return {0, kFirstNewTestamentRow - 1, 0};
    case BookSelectionCommand::NewTestament:
      return {kFirstNewTestamentRow, kBookCount - 1, kNewTestamentCurrentRow};
  }
  return {0, -1, -1};
}

}  // namespace

void applyBookSelectionCommand(CheckListBox& list, BookSelectionCommand command,
                               SearchSession& session) {
  const CommandEffect effect = effectOf(command);
  const auto checked = [&](int row) { return row >= effect.firstChecked && row <= effect.lastChecked; };
  for (int row = 0; row < kBookCount; ++row)
    if (checked(row)) list.setChecked(row, true);
  for (int row = 0; row < kBookCount; ++row)
    if (!checked(row)) list.setChecked(row, false);
  if (effect.currentRow >= 0) list.makeRowCurrent(effect.currentRow);
  session.markCriteriaChanged();
}

void answerBookListNotification(CheckListBox& list, SearchSession& session) {
  session.markCriteriaChanged();
  const int row = list.currentRow();
  if (row >= 0) list.setChecked(row, !list.isChecked(row));
}

}  // namespace biblija
