#pragma once
// The search panel Panel1: the six query fields under their column labels,
// the search and clear picture buttons, the loose search check box below the
// fields and the forms search's above them, the result list, the book check
// list, the status label, the forms searched under the list and the progress
// bar over a tiled background picture.
#include "app/bevel_panel.h"
#include "app/forms_dialog.h"
#include "app/window_search_sink.h"
#include "library/catalogue.h"
#include "search/query.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TALProgressBar;
class TmyLabel3d;

namespace biblija {

class CheckListBox;
class FlatImageButton;
class ResultListView;
class ResultModel;
class TiledPicture;

class SearchPanel : public BevelPanel {
  Q_OBJECT

 public:
  explicit SearchPanel(QWidget* parent = nullptr);

  TiledPicture* GIFImage1;
  TALProgressBar* ProgressBar1;
  TmyLabel3d* Label1;
  QLabel* Label4;
  QLabel* Label2;
  QLabel* Label5;
  QLineEdit* Edit3;
  QLineEdit* Edit31;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit4;
  QLineEdit* Edit41;
  FlatImageButton* SpeedButton1;
  FlatImageButton* SpeedButton2;
  QCheckBox* CheckBox1;  // the loose search
  QCheckBox* CheckBox2;  // every form of each word
  QPushButton* FormsButton;  // "Облици: N" after a forms search, opens the forms window
  ResultModel* ListBox1Lines;
  ResultListView* ListBox1;
  CheckListBox* CheckListBox1;

  // The query the six fields and the two check boxes make.
  Query query() const;
  // The same fields under the loose rule or the exact one, whatever the loose check box says.
  Query query(bool loose) const;
  // The books checked in the book list.
  BookChecks checkedBooks() const;
  // A sink that shows one search run in the panel's list, bar, label and book list.
  WindowSearchSink searchSink();
  // Each field of a forms query under its column's caption, with its words
  // and their forms, in the order the fields are compared.
  std::vector<ShownField> fieldsOfForms(const Query& query) const;
  // After a search: how many forms a forms search looked for in the word
  // index, as a button that opens the forms window; nothing after another.
  void showFormsCount(const Query& query);

  // Places the controls that follow the panel's right and bottom edges. The
  // window calls it for hidden panels too, which get no resize event.
  void layOut();
};

}  // namespace biblija
