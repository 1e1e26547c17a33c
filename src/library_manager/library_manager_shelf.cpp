// The shelf's tab of the library manager: the Bibles built so far, the one
// the program reads in bold, and choosing, renaming and removing them.
#include <QFile>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "builder/shelf.h"
#include "library_manager/failure_reason.h"
#include "library_manager/library_manager_dialog.h"

namespace biblija {
namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

QPushButton* shelfButton(const char* name, const char* caption) {
  auto* made = new QPushButton(QString::fromLatin1(caption));
  made->setObjectName(QString::fromLatin1(name));
  made->setAutoDefault(false);
  return made;
}

// Whether the entry is a link to a library elsewhere.
constexpr int kLinkRole = Qt::UserRole + 1;

}  // namespace

builder::Shelf LibraryManagerDialog::shelf() const { return builder::Shelf(QFile::encodeName(library_).toStdString()); }

QWidget* LibraryManagerDialog::shelfTab() {
  ShelfList = new QTreeWidget;
  ShelfList->setObjectName(QStringLiteral("ShelfList"));
  ShelfList->setHeaderLabels({QStringLiteral("Biblija"), QStringLiteral("Izvor"), QStringLiteral("Napravljena")});
  ShelfList->setRootIsDecorated(false);
  ShelfList->setAllColumnsShowFocus(true);
  ShelfList->header()->setSectionResizeMode(QHeaderView::Interactive);
  ShelfList->header()->setStretchLastSection(false);
  ShelfList->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  UseButton = shelfButton("UseButton", "Citaj ovu");
  RenameButton = shelfButton("RenameButton", "Preimenuj...");
  RemoveButton = shelfButton("RemoveButton", "Ukloni...");

  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  auto* note = new QLabel(QStringLiteral("Sve napravljene Biblije ostaju ovde. Program pretrazuje i cita "
                                         "onu koja je napisana podebljano."));
  note->setWordWrap(true);
  layout->addWidget(note);
  layout->addWidget(ShelfList);
  auto* row = new QHBoxLayout;
  row->addWidget(UseButton);
  row->addWidget(RenameButton);
  row->addStretch();
  row->addWidget(RemoveButton);
  layout->addLayout(row);

  connect(ShelfList, &QTreeWidget::currentItemChanged, this, &LibraryManagerDialog::updateButtons);
  connect(ShelfList, &QTreeWidget::itemDoubleClicked, this, &LibraryManagerDialog::useChosenBible);
  connect(UseButton, &QPushButton::clicked, this, &LibraryManagerDialog::useChosenBible);
  connect(RenameButton, &QPushButton::clicked, this, &LibraryManagerDialog::renameChosenBible);
  connect(RemoveButton, &QPushButton::clicked, this, &LibraryManagerDialog::removeChosenBible);
  return tab;
}

void LibraryManagerDialog::listShelf() {
  builder::Shelf shelf = this->shelf();
  try {
    shelf.takeEarlierLibrary();
  } catch (const std::exception& error) {
    showStatus(QStringLiteral("Dosadasnja biblioteka ne moze da se stavi na policu: %1").arg(failureReason(error)));
  }
  const QString chosen = chosenShelfEntry();
  ShelfList->clear();
  for (const builder::ShelfEntry& entry : shelf.entries()) {
    auto* item = new QTreeWidgetItem(ShelfList, {text(entry.name), text(entry.source), text(entry.date)});
    item->setData(0, Qt::UserRole, text(entry.id));
    item->setData(0, kLinkRole, entry.link);
    item->setToolTip(1, text(entry.source));
    if (entry.active) {
      QFont bold = item->font(0);
      bold.setBold(true);
      for (int column = 0; column < ShelfList->columnCount(); ++column) item->setFont(column, bold);
    }
    if (text(entry.id) == chosen || (chosen.isEmpty() && entry.active)) ShelfList->setCurrentItem(item);
  }
  ShelfList->resizeColumnToContents(0);
  ShelfList->resizeColumnToContents(2);
  updateButtons();
}

QString LibraryManagerDialog::chosenShelfEntry() const {
  const QTreeWidgetItem* item = ShelfList->currentItem();
  return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void LibraryManagerDialog::useChosenBible() {
  const QTreeWidgetItem* item = ShelfList->currentItem();
  if (!item || !UseButton->isEnabled()) return;
  const QString name = item->text(0);
  try {
    shelf().use(chosenShelfEntry().toStdString());
  } catch (const std::exception& error) {
    showStatus(QStringLiteral("Biblija %1 nije izabrana.\nRazlog: %2").arg(name, failureReason(error)));
    listShelf();
    return;
  }
  showStatus(QStringLiteral("Program sada pretrazuje i cita Bibliju %1.").arg(name));
  listShelf();
  emit libraryReplaced();
}

void LibraryManagerDialog::renameChosenBible() {
  const QTreeWidgetItem* item = ShelfList->currentItem();
  if (!item || findChild<QInputDialog*>(QStringLiteral("RenameQuestion"))) return;
  auto* question = new QInputDialog(this);
  question->setObjectName(QStringLiteral("RenameQuestion"));
  question->setAttribute(Qt::WA_DeleteOnClose);
  question->setWindowTitle(QStringLiteral("Preimenovanje"));
  question->setLabelText(QStringLiteral("Novo ime Biblije:"));
  question->setTextValue(item->text(0));
  question->setOkButtonText(QStringLiteral("U redu"));
  question->setCancelButtonText(QStringLiteral("Otkazi"));
  connect(question, &QInputDialog::textValueSelected, this, [this, id = chosenShelfEntry()](const QString& name) {
    try {
      shelf().rename(id.toStdString(), name.toStdString());
      showStatus(QStringLiteral("Biblija je preimenovana."));
    } catch (const std::exception& error) {
      showStatus(QStringLiteral("Biblija nije preimenovana.\nRazlog: %1").arg(failureReason(error)));
    }
    listShelf();
    emit shelfChanged();
  });
  question->open();
}

void LibraryManagerDialog::removeChosenBible() {
  const QTreeWidgetItem* item = ShelfList->currentItem();
  if (!item || !RemoveButton->isEnabled() || RemoveQuestion) return;
  const QString name = item->text(0);
  const QString question =
      item->data(0, kLinkRole).toBool()
          ? QStringLiteral("Da li da uklonim Bibliju \"%1\" sa police? Uklonice se samo veza do njene biblioteke "
                           "%2; biblioteka ostaje gde jeste.")
                .arg(name, item->text(1))
          : QStringLiteral("Da li da uklonim Bibliju \"%1\" sa police? Njena biblioteka ce biti obrisana.").arg(name);
  RemoveQuestion = new QMessageBox(QMessageBox::Question, QStringLiteral("Uklanjanje"), question,
                                   QMessageBox::Yes | QMessageBox::No, this);
  RemoveQuestion->setObjectName(QStringLiteral("RemoveQuestion"));
  RemoveQuestion->setAttribute(Qt::WA_DeleteOnClose);
  RemoveQuestion->setDefaultButton(QMessageBox::No);
  connect(RemoveQuestion, &QMessageBox::finished, this, [this, name, id = chosenShelfEntry()](int answer) {
    RemoveQuestion = nullptr;
    if (answer != QMessageBox::Yes) return;
    try {
      shelf().remove(id.toStdString());
      showStatus(QStringLiteral("Biblija %1 je uklonjena.").arg(name));
    } catch (const std::exception& error) {
      showStatus(QStringLiteral("Biblija %1 nije uklonjena.\nRazlog: %2").arg(name, failureReason(error)));
    }
    listShelf();
    emit shelfChanged();
  });
  RemoveQuestion->open();
}

}  // namespace biblija
