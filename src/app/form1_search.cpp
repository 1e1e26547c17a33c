// The search request and the commands of the query fields.
#include "form1.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

#include "message_box.h"
#include "result_list_view.h"
#include "search/query.h"
#include "search_panel.h"
#include "selection/check_list_box.h"
#include "window_search_sink.h"

using namespace biblija;

namespace {

std::string fieldBytes(const QLineEdit& field) { return fieldFromUtf8(field.text().toStdString()); }

// Characters of the result list's font are taken as 7 pixels wide.
constexpr int kWrapCharacterWidth = 7;

}  // namespace

void TForm1::Button1Click() {
  const Query query{fieldBytes(*Panel1->Edit1), fieldBytes(*Panel1->Edit2),  fieldBytes(*Panel1->Edit3),
                    fieldBytes(*Panel1->Edit4), fieldBytes(*Panel1->Edit31), fieldBytes(*Panel1->Edit41)};
  WindowSearchSink sink(*Panel1->ListBox1Lines, *Panel1->ListBox1, *Panel1->ProgressBar1, *Panel1->Label1);
  const std::filesystem::path folder(QFile::encodeName(ProgramFolder).toStdString());
  const SearchOutcome outcome =
      Session.request(libraryFolderIn(folder), Panel1->CheckListBox1->checks(), query,
                      Panel1->ListBox1->width() / kWrapCharacterWidth, sink);
  if (outcome.status == SearchOutcome::Status::NotSearched) return;
  sink.finish();
  if (outcome.status != SearchOutcome::Status::Completed)
    showErrorMessage(this, QString::fromStdString(outcome.message));
}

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
