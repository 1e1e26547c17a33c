// The result list wrapped again when its letters change size, with the hit
// the reader was at still in view.
#include "app/form1.h"
#include "app/message_box.h"
#include "app/program_folder.h"
#include "app/result_list_view.h"
#include "app/search_panel.h"
#include "selection/result_model.h"

using namespace biblija;

namespace {

bool isReferenceLine(const QAbstractItemModel& lines, int row) {
  return lines.index(row, 0).data(BookRowRole).toInt() >= 0;
}

// The hit a line belongs to, counted from 0: its text lines, its reference
// line and the empty line after it.
int hitOfLine(const QAbstractItemModel& lines, int row) {
  int hit = 0;
  for (int r = 0; r < row; ++r)
    if (isReferenceLine(lines, r)) ++hit;
  if (row > 0 && !isReferenceLine(lines, row) && isReferenceLine(lines, row - 1)) --hit;
  return hit;
}

// The first line of a hit, or -1 when the list holds fewer hits.
int firstLineOfHit(const QAbstractItemModel& lines, int hit) {
  if (hit == 0) return lines.rowCount() > 0 ? 0 : -1;
  for (int r = 0; r + 2 < lines.rowCount(); ++r)
    if (isReferenceLine(lines, r) && --hit == 0) return r + 2;
  return -1;
}

}  // namespace

void TForm1::RewrapResults() {
  ResultListView& list = *Panel1->ListBox1;
  if (list.isEmpty()) return;
  const QAbstractItemModel& lines = *list.model();
  // The current line's hit, or the first one in view when the list was never moved in.
  const bool hasCurrent = list.currentIndex().isValid();
  const int anchorRow = hasCurrent ? list.currentIndex().row() : qMax(0, list.indexAt(QPoint(0, 0)).row());
  const int hit = hitOfLine(lines, anchorRow);

  WindowSearchSink sink = Panel1->searchSink();
  const std::filesystem::path library = libraryOfRun(ProgramFolder);
  const SearchOutcome outcome = Session.repeatShown(library, list.charactersPerLine(), sink);
  if (outcome.status == SearchOutcome::Status::NotSearched) return;
  if (outcome.status == SearchOutcome::Status::StaleWordIndex) return searchWithNewWordIndex(library, sink);
  sink.finish();
  if (outcome.status == SearchOutcome::Status::FileError) showErrorMessage(this, QString::fromStdString(outcome.message));

  const int first = firstLineOfHit(lines, hit);
  if (first < 0) return;
  const QModelIndex firstLine = lines.index(first, 0);
  if (hasCurrent) {
    list.setCurrentIndex(firstLine);
    // The whole hit, up to its reference line, where the list has room for it.
    int reference = first;
    while (reference + 1 < lines.rowCount() && !isReferenceLine(lines, reference)) ++reference;
    list.scrollTo(lines.index(reference, 0));
    list.scrollTo(firstLine);
  } else {
    list.scrollTo(firstLine, QAbstractItemView::PositionAtTop);
  }
}
