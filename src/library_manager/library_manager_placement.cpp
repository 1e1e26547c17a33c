// The questions the library manager asks before a build: what becomes of a
// Bible built before from the same source, and which Bible the program reads
// once the new one is made.
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include "builder/shelf.h"
#include "library_manager/library_manager_dialog.h"

namespace biblija {

void LibraryManagerDialog::ask(const char* name, const QString& question, const QStringList& answers,
                               const std::function<void(int)>& answered) {
  PlacementQuestion = new QMessageBox(QMessageBox::Question, QStringLiteral("Nova Biblija"), question,
                                      QMessageBox::NoButton, this);
  PlacementQuestion->setObjectName(QString::fromLatin1(name));
  PlacementQuestion->setAttribute(Qt::WA_DeleteOnClose);
  QList<QAbstractButton*> buttons;
  for (const QString& answer : answers) buttons << PlacementQuestion->addButton(answer, QMessageBox::AcceptRole);
  PlacementQuestion->setDefaultButton(qobject_cast<QPushButton*>(buttons.constFirst()));
  PlacementQuestion->setEscapeButton(buttons.constLast());
  connect(PlacementQuestion, &QMessageBox::finished, this, [this, buttons, answered] {
    const int answer = int(buttons.indexOf(PlacementQuestion->clickedButton()));
    PlacementQuestion = nullptr;
    answered(answer < 0 ? int(buttons.size()) - 1 : answer);
  });
  PlacementQuestion->open();
}

void LibraryManagerDialog::placeThenImport(const ImportSource& source) {
  if (PlacementQuestion) return;  // asked already
  std::optional<builder::ShelfEntry> same;
  for (builder::ShelfEntry& entry : shelf().entries())
    if (entry.source == shelfSourceOf(source)) same = std::move(entry);
  if (!same) {
    askUseThenImport(source);
    return;
  }
  ask("SameSourceQuestion",
      QStringLiteral("Na polici vec postoji Biblija napravljena iz istog izvora: \"%1\". "
                     "Da li da je nova zameni, da zadrzim obe, ili da odustanem?")
          .arg(QString::fromStdString(same->name)),
      {QStringLiteral("Zameni"), QStringLiteral("Zadrzi obe"), QStringLiteral("Otkazi")},
      [this, source, id = same->id](int answer) {
        if (answer == 0) importFrom(source, {.makeActive = false, .replacing = id});
        if (answer == 1) askUseThenImport(source);
        if (answer == 2) showStatus(QStringLiteral("Otkazano."));
      });
}

void LibraryManagerDialog::askUseThenImport(const ImportSource& source) {
  const std::optional<builder::ShelfEntry> active = shelf().active();
  if (!active) {
    importFrom(source, {});  // the first Bible: nothing else to read
    return;
  }
  ask("UseQuestion",
      QStringLiteral("Kada nova Biblija bude napravljena, da li da je program odmah cita, "
                     "ili da nastavi da cita Bibliju \"%1\"?")
          .arg(QString::fromStdString(active->name)),
      {QStringLiteral("Citaj novu"), QStringLiteral("Zadrzi dosadasnju")},
      [this, source](int answer) { importFrom(source, {.makeActive = answer == 0, .replacing = {}}); });
}

}  // namespace biblija
