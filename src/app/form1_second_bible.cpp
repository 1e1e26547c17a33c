// The second Bible beside the reader's: its menu and what the browser shows.
#include <QActionGroup>
#include <QMenu>

#include "app/form1.h"
#include "app/main_menu.h"
#include "app/program_folder.h"
#include "app/reader_panel.h"
#include "app/second_bible.h"
#include "reader/web_browser.h"

using namespace biblija;

// Rebuilds the whole menu from the shelf as it is at this moment.
void TForm1::fillSecondBibleMenu() {
  // QMenu::clear() leaves action groups alone, so without this each refill would add one more
  // group to the menu's children.
  qDeleteAll(Uporedo1->findChildren<QActionGroup*>());
  Uporedo1->clear();
  const builder::Shelf shelf = shelfIn(ProgramFolder);
  // Stays empty when the browser shows no second Bible, and the first choice, "Bez drugog
  // prevoda", then gets the mark.
  const std::optional<builder::ShelfEntry> chosen =
      Panel2->WebBrowser1->secondBible() ? chosenSecondBible(shelf) : std::nullopt;
  auto* group = new QActionGroup(Uporedo1);
  const auto addChoice = [&](const QString& caption, const std::optional<builder::ShelfEntry>& entry, bool enabled) {
    const bool isChosen = entry ? chosen && chosen->id == entry->id : !chosen;
    QAction* choice = addMenuChoice(*Uporedo1, *group, caption, isChosen);
    choice->setEnabled(enabled);
    // The entry is captured by value, since the shelf and its list are gone when the choice is
    // clicked.
    connect(choice, &QAction::triggered, this, [this, entry] { chooseSecondBible(entry); });
  };
  addChoice(QStringLiteral("Bez drugog prevoda"), std::nullopt, true);
  Uporedo1->addSeparator();
  const std::vector<builder::ShelfEntry> entries = shelf.entries();
  // The Bible being read is listed but disabled, so it cannot be put beside itself.
  for (const builder::ShelfEntry& entry : entries)
    addChoice(QString::fromStdString(entry.name) + (entry.active ? QStringLiteral(" (ova se cita)") : QString()),
              entry, !entry.active);
  if (entries.size() < 2)
    Uporedo1->addAction(QStringLiteral("Na polici nema druge Biblije; napravite je u biblioteci"))->setEnabled(false);
}

// Saving comes first: showSecondBible is not given the entry.
void TForm1::chooseSecondBible(const std::optional<biblija::builder::ShelfEntry>& entry) {
  saveSecondBible(entry);
  showSecondBible();
  WebBrowser& browser = *Panel2->WebBrowser1;
  // An empty source is an invalid QUrl, so nothing reloads before a first page.
  if (browser.source().isValid()) browser.reload();
}

void TForm1::showSecondBible() {
  Panel2->WebBrowser1->setSecondBible(secondBibleOn(shelfIn(ProgramFolder)));
  showBibleNames();
}
