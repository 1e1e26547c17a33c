// The search request and the commands of the query fields.
#include "app/form1.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/message_box.h"
#include "app/program_folder.h"
#include "app/reader_panel.h"
#include "app/result_list_view.h"
#include "app/search_choice_settings.h"
#include "app/search_panel.h"
#include "app/window_search_sink.h"
#include "controls/TmyLabel3d.h"
#include "reader/web_browser.h"
#include "search/query.h"
#include "selection/check_list_box.h"

using namespace biblija;

namespace {

// Takes a run's hits without showing them: the run counts them.
class UnshownHits : public SearchSink {
 public:
  // A run reports to its sink through these calls, and here each one is dropped, so the hit count
  // in the run's outcome is the only thing its caller gets.
  void listCleared() override {}
  void lineAppended(std::string_view, int) override {}
  bool keepsLines() const override { return false; }
  void pageDone(int, int) override {}
  void runCompleted(bool) override {}
};

}  // namespace

// Order matters: the index check comes before the session is asked, and the captions are set only
// after the sink is finished.
void TForm1::Button1Click() {
  Query query = Panel1->query();
  const std::filesystem::path library = libraryOfRun(ProgramFolder);
  SearchWaitsForIndex = false;  // this request takes the place of one waiting
  // Empty fields skip the wait even in a forms search, so no index is waited for when nothing was
  // typed.
  if (query.forms && !query.allEmpty() && !WordIndexes.isReady(library)) {
    waitForWordIndex(library);
    return;
  }
  completeQuery(query, library);
  WindowSearchSink sink = Panel1->searchSink();
  const SearchOutcome outcome =
      Session.request(library, Panel1->checkedBooks(), query, Panel1->ListBox1->charactersPerLine(), sink);
  if (outcome.status == SearchOutcome::Status::NotSearched) return;
  // Returns before finish(), because the same open sink is handed on to the repeated search.
  if (outcome.status == SearchOutcome::Status::StaleWordIndex) return searchWithNewWordIndex(library, sink);
  sink.finish();
  Panel1->showFormsCount(query);
  // A later notice replaces an earlier one: with both loose and forms on, the word index notice is
  // the one left standing.
  for (const QString& notice : {query.loose ? Pronunciations.takeNotice() : QString(),
                                query.forms ? WordIndexes.takeNotice() : QString()})
    if (!notice.isEmpty()) Panel1->Label1->setCaption(notice);
  Panel2->WebBrowser1->setMatchQuery(query);
  // The hint needs a completed run with 0 hits and no skipped pages. A query already loose has
  // nothing looser to offer.
  if (outcome.status != SearchOutcome::Status::Completed)
    showErrorMessage(this, QString::fromStdString(outcome.message));
  else if (outcome.hits == 0 && !query.loose && sink.skippedPages() == 0)
    suggestLooseSearch(library);
}

// Counts by really running the loose query over the same checked books. It calls runSearch
// directly and not through Session, which is not told of this run. With a failure or 0 hits the
// caption stays as it was.
void TForm1::suggestLooseSearch(const std::filesystem::path& library) {
  Query loose = Panel1->query(true);
  completeQuery(loose, library);
  UnshownHits unshown;
  const SearchOutcome outcome =
      runSearch(library, Panel1->checkedBooks(), loose, Panel1->ListBox1->charactersPerLine(), unshown);
  if (outcome.status != SearchOutcome::Status::Completed || outcome.hits == 0) return;
  Panel1->Label1->setCaption(QStringLiteral("Слободна претрага налази: %1").arg(outcome.hits));
}

// The check box and the menu item are both set, whichever was used, so they agree. Setting a value
// already held makes Qt emit no toggle.
void TForm1::CheckBox1Click(bool loose) {
  Panel1->CheckBox1->setChecked(loose);
  SlobodnaPretraga1->setChecked(loose);
  saveLooseSearch(loose);
  Session.markCriteriaChanged();
}

// Key_Enter is the keypad's key. True tells the caller that the key was used up.
bool TForm1::Edit1KeyPress(const QKeyEvent& key) {
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
  Button1Click();
  return true;
}

void TForm1::Button8Click() {
  for (QLineEdit* field : {Panel1->Edit1, Panel1->Edit2, Panel1->Edit3, Panel1->Edit4, Panel1->Edit31,
                           Panel1->Edit41})
    field->clear();
}
