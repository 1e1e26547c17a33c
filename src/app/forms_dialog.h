#pragma once
// The forms window: each word of a forms search's fields with the forms the
// library holds of it, their verse counts and, for a form that other words
// own too, those words ("води — и: водити"). A check box beside each form
// says whether it is searched; the reader clears some and searches again.
#include <string>
#include <vector>

#include <QDialog>

#include "search/forms_query.h"

class QTreeWidget;

namespace biblija {

// A field of the search: its column's caption and its words.
struct ShownField {
  QString caption;
  std::vector<FieldWord> words;
};

class FormsDialog : public QDialog {
  Q_OBJECT

 public:
  FormsDialog(QWidget* parent, const std::vector<ShownField>& fields);

  // The forms whose boxes are clear (Windows-1251, small letters).
  std::vector<std::string> leftOut() const;

  QTreeWidget* TreeView1;
};

}  // namespace biblija
