// The location bar above the reader's page: it follows every page the
// browser shows, and its drop-downs open another chapter or make another
// Bible the one read.
#include "app/form1.h"

#include "app/info_panel.h"
#include "app/location_bar.h"
#include "app/program_folder.h"
#include "app/reader_panel.h"
#include "library/library_paths.h"
#include "reader/chapter_address.h"
#include "reader/web_browser.h"

using namespace biblija;

void TForm1::bindLocationBar() {
  LocationBar& bar = *Panel2->LocationBar1;
  connect(Panel2->WebBrowser1, &QTextBrowser::sourceChanged, this, &TForm1::showLocation);
  connect(&bar, &LocationBar::chapterChosen, this, [this](int row, int chapter) { openChapter(row, chapter); });
  connect(&bar, &LocationBar::biblesWanted, this, &TForm1::showBibleNames);
  connect(&bar, &LocationBar::bibleChosen, this, [this](const QString& id, const QString& name) {
    useBible(id, name);
    showBibleNames();  // also when the Bible could not be chosen
  });
}

void TForm1::showLocation(const QUrl& page) {
  const WebBrowser& browser = *Panel2->WebBrowser1;
  const std::optional<ChapterPlace> place = page.isLocalFile() ? chapterOfPage(page.toLocalFile()) : std::nullopt;
  // Only chapter pages are set side by side.
  const QString second =
      place && browser.secondBible() ? QString::fromStdString(browser.secondBible()->secondName) : QString();
  Panel2->LocationBar1->showPlace(place, second);
}

void TForm1::showBibleNames() {
  const builder::Shelf shelf = shelfIn(ProgramFolder);
  std::vector<builder::ShelfEntry> bibles = shelf.entries();
  // A library not yet on the shelf is read all the same.
  if (bibles.empty())
    if (std::optional<builder::ShelfEntry> earlier = shelf.earlierLibrary()) bibles.push_back(*earlier);
  Panel2->LocationBar1->setBibles(bibles);
  showLocation(Panel2->WebBrowser1->source());
}

void TForm1::openChapter(int row, int chapter, const QString& verses) {
  Panel2->WebBrowser1->Navigate(chapterAddress(ProgramFolder, row, threeCharacterChapter(std::to_string(chapter)),
                                               verses.toStdString()));
  Panel3->stopMovie();
  ShowMode(Panel2);
  ReaderLoaded = true;
  Panel2->WebBrowser1->setFocus(Qt::OtherFocusReason);  // for the keys that scroll and go back
}
