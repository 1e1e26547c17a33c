#include "app/notes_copies_dialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/problem_label.h"

namespace biblija {
namespace {

QString kindOf(notes::DatedCopy::Kind kind) {
  switch (kind) {
    case notes::DatedCopy::Kind::Daily:
      return QStringLiteral("dnevna kopija");
    case notes::DatedCopy::Kind::BeforeRestore:
      return QStringLiteral("beleske pre vracanja kopije");
    case notes::DatedCopy::Kind::BeforeUpgrade:
      return QStringLiteral("beleske pre nadogradnje programa");
  }
  return {};
}

// "1 unos", "21 unos", "2 unosa", "11 unosa".
QString entryCount(int entries) {
  const bool one = entries % 10 == 1 && entries % 100 != 11;
  return QStringLiteral("%1 %2").arg(entries).arg(one ? QStringLiteral("unos") : QStringLiteral("unosa"));
}

}  // namespace

QString datedCopyLine(const notes::DatedCopy& copy) {
  // A daily copy is named by its day (UTC); the others by the moment they were made.
  const QDateTime written = QDateTime::fromSecsSinceEpoch(copy.written, Qt::UTC);
  const QString when = copy.kind == notes::DatedCopy::Kind::Daily
                           ? written.toString(QStringLiteral("dd.MM.yyyy."))
                           : written.toLocalTime().toString(QStringLiteral("dd.MM.yyyy. HH:mm"));
  return QStringLiteral("%1 - %2 - %3")
      .arg(when, kindOf(copy.kind), copy.entries ? entryCount(*copy.entries) : QStringLiteral("ne moze se procitati"));
}

NotesCopiesDialog::NotesCopiesDialog(QWidget* parent, std::vector<notes::DatedCopy> copies, Restore restore)
    : QDialog(parent), copies_(std::move(copies)), restore_(std::move(restore)) {
  setObjectName(QStringLiteral("NotesCopiesDialog1"));
  setWindowTitle(QStringLiteral("Vrati kopiju beleski"));
  auto* layout = new QVBoxLayout(this);
  auto* about = new QLabel(copies_.empty() ? QStringLiteral("Nema sacuvanih kopija beleski.")
                                           : QStringLiteral("Izaberite kopiju koju vracate. Sadasnje beleske se "
                                                            "cuvaju kao kopija, pa se i one mogu vratiti."),
                           this);
  about->setWordWrap(true);
  layout->addWidget(about);
  ListBox4 = new QListWidget(this);
  ListBox4->setObjectName(QStringLiteral("ListBox4"));
  for (const notes::DatedCopy& copy : copies_) {
    auto* line = new QListWidgetItem(datedCopyLine(copy), ListBox4);
    if (!copy.entries) line->setFlags(line->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
  }
  layout->addWidget(ListBox4);
  Label10 = addProblemLabel(*layout, "Label10");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Vrati1 = buttons->button(QDialogButtonBox::Ok);
  Vrati1->setText(QStringLiteral("Vrati"));
  Vrati1->setObjectName(QStringLiteral("Vrati1"));
  Vrati1->setEnabled(false);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Odustani"));
  layout->addWidget(buttons);
  connect(ListBox4, &QListWidget::currentRowChanged, this,
          [this](int row) { Vrati1->setEnabled(row >= 0 && copies_[std::size_t(row)].entries); });
  connect(ListBox4, &QListWidget::itemActivated, this, &NotesCopiesDialog::restoreChosen);
  connect(buttons, &QDialogButtonBox::accepted, this, &NotesCopiesDialog::restoreChosen);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  resize(460, 300);
}

void NotesCopiesDialog::restoreChosen() {
  const int row = ListBox4->currentRow();
  if (row < 0 || !copies_[std::size_t(row)].entries) return;
  acceptOrSay(*this, *Label10, restore_(copies_[std::size_t(row)].file));
}

}  // namespace biblija
