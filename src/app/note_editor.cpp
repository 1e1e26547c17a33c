#include "app/note_editor.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/problem_label.h"

namespace biblija {
namespace {

QString shownTime(notes::Seconds seconds) {
  return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("dd.MM.yyyy. HH:mm"));
}

}  // namespace

NoteEditor::NoteEditor(QWidget* parent, const QString& reference, const std::optional<notes::Note>& note, Save save)
    : QDialog(parent), save_(std::move(save)) {
  setObjectName(QStringLiteral("NoteEditor1"));
  setWindowTitle(QStringLiteral("Beleska: %1").arg(reference));
  auto* layout = new QVBoxLayout(this);
  if (note)
    layout->addWidget(new QLabel(QStringLiteral("Napisana %1, poslednji put menjana %2")
                                     .arg(shownTime(note->created), shownTime(note->changed))));
  Memo3 = new QPlainTextEdit(note ? QString::fromStdString(note->text) : QString(), this);
  Memo3->setObjectName(QStringLiteral("Memo3"));
  layout->addWidget(Memo3);
  Label9 = addProblemLabel(*layout, "Label9");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Save)->setText(QStringLiteral("Sacuvaj"));
  buttons->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("Sacuvaj1"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Odustani"));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &NoteEditor::saveNote);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  resize(420, 260);
}

void NoteEditor::saveNote() { acceptOrSay(*this, *Label9, save_(Memo3->toPlainText())); }

}  // namespace biblija
