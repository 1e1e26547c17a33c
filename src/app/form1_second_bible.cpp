// The second Bible beside the reader's: its menu and what the browser shows.
#include <QActionGroup>
#include <QFile>
#include <QMenu>

#include "app/form1.h"
#include "app/reader_panel.h"
#include "app/second_bible.h"
#include "library/library_paths.h"
#include "reader/web_browser.h"

using namespace biblija;

namespace {

builder::Shelf shelfOf(const QString& programFolder) {
  return builder::Shelf(libraryFolderIn(QFile::encodeName(programFolder).toStdString()));
}

}  // namespace

void TForm1::fillSecondBibleMenu() {
  qDeleteAll(Uporedo1->findChildren<QActionGroup*>());
  Uporedo1->clear();
  const QString chosen = Panel2->WebBrowser1->secondBible() ? savedSecondBible() : QString();
  auto* group = new QActionGroup(Uporedo1);
  const auto addChoice = [&](const QString& caption, const QString& id, bool enabled) {
    QAction* choice = Uporedo1->addAction(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
    choice->setCheckable(true);
    choice->setChecked(id == chosen);
    choice->setEnabled(enabled);
    group->addAction(choice);
    connect(choice, &QAction::triggered, this, [this, id] { chooseSecondBible(id); });
  };
  addChoice(QStringLiteral("Bez drugog prevoda"), QString(), true);
  Uporedo1->addSeparator();
  const std::vector<builder::ShelfEntry> entries = shelfOf(ProgramFolder).entries();
  for (const builder::ShelfEntry& entry : entries)
    addChoice(QString::fromStdString(entry.name) + (entry.active ? QStringLiteral(" (ova se cita)") : QString()),
              QString::fromStdString(entry.id), !entry.active);
  if (entries.size() < 2)
    Uporedo1->addAction(QStringLiteral("Na polici nema druge Biblije; napravite je u biblioteci"))->setEnabled(false);
}

void TForm1::chooseSecondBible(const QString& id) {
  saveSecondBible(id);
  showSecondBible();
  WebBrowser& browser = *Panel2->WebBrowser1;
  if (browser.source().isValid()) browser.reload();
}

void TForm1::showSecondBible() {
  Panel2->WebBrowser1->setSecondBible(secondBibleOn(shelfOf(ProgramFolder), savedSecondBible()));
}
