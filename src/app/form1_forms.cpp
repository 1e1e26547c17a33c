// The forms search: its check box and menu item, the word index it waits
// for, and the forms window.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include "app/form1.h"
#include "app/forms_dialog.h"
#include "app/program_folder.h"
#include "app/search_choice_settings.h"
#include "app/search_panel.h"
#include "app/window_search_sink.h"
#include "controls/TALProgressBar.h"
#include "controls/TmyLabel3d.h"

using namespace biblija;

// Expects SviOblici1 to exist. The saved choice is set before the signals are connected, as
// otherwise CheckBox2Click would save it again and mark the criteria changed. Progress and
// readiness of the index matter only while a search waits for it; otherwise both signals are
// ignored.
void TForm1::bindFormsSearch() {
  const bool forms = savedFormsSearch();
  Panel1->CheckBox2->setChecked(forms);
  SviOblici1->setChecked(forms);
  connect(Panel1->CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
  connect(SviOblici1, &QAction::toggled, this, &TForm1::CheckBox2Click);
  connect(Panel1->FormsButton, &QPushButton::clicked, this, &TForm1::FormsButtonClick);
  connect(&WordIndexes, &WindowWordIndex::progressed, this, [this](int percent) {
    if (SearchWaitsForIndex) Panel1->ProgressBar1->setPosition(percent);
  });
  connect(&WordIndexes, &WindowWordIndex::prepared, this, [this] {
    if (SearchWaitsForIndex) Button1Click();
  });
}

// Runs for either switch and brings the other into line. That second setChecked emits toggled and
// enters this method once more, but then both already agree, no further signal comes, and the
// recursion ends.
void TForm1::CheckBox2Click(bool forms) {
  Panel1->CheckBox2->setChecked(forms);
  SviOblici1->setChecked(forms);
  saveFormsSearch(forms);
  Session.markCriteriaChanged();
}

void TForm1::waitForWordIndex(const std::filesystem::path& library) {
  // Set before prepare(), so that no signal of the index finds the flag still false and is
  // dropped.
  SearchWaitsForIndex = true;
  Panel1->ProgressBar1->setPosition(0);
  Panel1->Label1->setCaption(QStringLiteral("Спрема се индекс облика речи"));
  WordIndexes.prepare(library);
}

void TForm1::forgetWordIndex() {
  WordIndexes.forget();
  Panel1->showFormsCount({});  // the forms of the old library's index
  if (SearchWaitsForIndex) Button1Click();  // waits for the new library's index
}

void TForm1::searchWithNewWordIndex(const std::filesystem::path& library, WindowSearchSink& sink) {
  sink.listCleared();
  sink.finish();
  WordIndexes.forget();
  Panel1->showFormsCount({});
  Session.markCriteriaChanged();  // the same words are searched again
  waitForWordIndex(library);
}

// A query whose index is not ready gets no wordIndex here; FormsButtonClick later refuses to open
// for such a query.
void TForm1::completeQuery(Query& query, const std::filesystem::path& library) {
  if (query.loose && !query.allEmpty()) query.bridge = Pronunciations.forLibrary(library);
  if (query.forms && WordIndexes.isReady(library)) {
    query.wordIndex = WordIndexes.index();
    query.formsOptions.leftOut = LeftOut.of(query);
  }
}

void TForm1::FormsButtonClick() {
  const Query searched = Session.lastQuery();
  if (!searched.forms || !searched.wordIndex) return;
  auto* dialog = new FormsDialog(this, Panel1->fieldsOfForms(searched));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The query is captured by value, so the choice is stored for the words the dialog showed, even
  // if another search has run meanwhile. open() returns at once, hence the heap allocation and
  // WA_DeleteOnClose.
  connect(dialog, &QDialog::accepted, this, [this, dialog, searched] {
    LeftOut.choose(searched, dialog->leftOut());
    Session.markCriteriaChanged();
    Button1Click();
  });
  dialog->open();
}
