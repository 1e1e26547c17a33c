/*
 * Builds a two-level tree from the fields of a forms search, a heading for each typed word and
 * under it a checkable row for each form found, and afterwards reads the unticked rows back. The
 * tree itself holds the state: each row carries its form's original bytes beside the text shown,
 * so the answer does not depend on the display conversion. The dialog only collects the choice,
 * and its caller fetches the result through leftOut() and runs the new search.
 */
#include "app/forms_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "library/cp1251.h"

namespace biblija {
namespace {

QString shown(const std::string& cp1251) { return QString::fromStdString(cp1251ToUtf8(cp1251)); }

// "— и: водити, вод" for a form that other words own too.
QString otherOwners(const FoundForm& form) {
  // No other owners gives an empty string, so the third column stays blank without the "— и:"
  // lead.
  QStringList words;
  for (const std::string& word : form.alsoOf) words << shown(word);
  return words.isEmpty() ? QString() : QStringLiteral("— и: ") + words.join(QStringLiteral(", "));
}

void addWord(QTreeWidget& tree, const QString& caption, const FieldWord& word) {
  auto* heading = new QTreeWidgetItem(&tree, {caption + QStringLiteral(": ") + shown(word.typed)});
  heading->setFirstColumnSpanned(true);
  // Enabled only, with no check box, so a heading can be neither ticked nor counted as a form.
  heading->setFlags(Qt::ItemIsEnabled);
  QFont bold = heading->font(0);
  bold.setBold(true);
  heading->setFont(0, bold);
  for (const FoundForm& form : word.forms) {
    auto* item = new QTreeWidgetItem(heading, {shown(form.text), QString::number(form.verses), otherOwners(form)});
    // The Windows-1251 bytes are kept as they came. leftOut() returns these and not column 0,
    // which holds converted text.
    item->setData(0, Qt::UserRole, QByteArray::fromStdString(form.text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(0, form.included ? Qt::Checked : Qt::Unchecked);
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  }
}

}  // namespace

FormsDialog::FormsDialog(QWidget* parent, const std::vector<ShownField>& fields) : QDialog(parent) {
  setObjectName(QStringLiteral("FormsDialog1"));
  setWindowTitle(QStringLiteral("Oblici reci"));
  auto* layout = new QVBoxLayout(this);
  auto* note = new QLabel(
      QStringLiteral("Traze se oblici sa kvacicom, u onoliko stihova koliko stoji do njih; "
                     "\"— и:\" kazuje koje jos reci imaju isti oblik."),
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  TreeView1 = new QTreeWidget(this);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->setColumnCount(3);
  TreeView1->setHeaderHidden(true);
  TreeView1->setSelectionMode(QAbstractItemView::NoSelection);
  for (const ShownField& field : fields)
    for (const FieldWord& word : field.words) addWord(*TreeView1, field.caption, word);
  TreeView1->expandAll();
  // Done after expandAll(), because Qt measures the rows that are laid out, and collapsed forms
  // would not count towards the width.
  for (int column = 0; column < 3; ++column) TreeView1->resizeColumnToContents(column);
  layout->addWidget(TreeView1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Trazi ponovo"));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("TraziPonovo1"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Odustani"));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  resize(440, 420);
}

// Walks headings, then their rows. A form standing under two headings has two independent boxes
// and is returned once for each clear one. With every box ticked the result is empty.
std::vector<std::string> FormsDialog::leftOut() const {
  std::vector<std::string> forms;
  for (int word = 0; word < TreeView1->topLevelItemCount(); ++word) {
    const QTreeWidgetItem& heading = *TreeView1->topLevelItem(word);
    for (int k = 0; k < heading.childCount(); ++k)
      if (heading.child(k)->checkState(0) == Qt::Unchecked)
        forms.push_back(heading.child(k)->data(0, Qt::UserRole).toByteArray().toStdString());
  }
  return forms;
}

}  // namespace biblija
