// Going to a verse by its reference: the bar that Ctrl+L opens, the reader
// at the verses of one chapter, the result list for more.
#include "app/form1.h"

#include <algorithm>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/message_box.h"
#include "app/program_folder.h"
#include "app/reader_panel.h"
#include "app/reference_bar.h"
#include "app/reference_texts.h"
#include "app/result_list_view.h"
#include "app/search_panel.h"
#include "app/tool_bar.h"
#include "app/window_search_sink.h"
#include "controls/TmyLabel3d.h"
#include "reader/marked_verses.h"
#include "reader/web_browser.h"
#include "search/verse_listing.h"

using namespace biblija;

namespace {

// Whether every verse found lies in one chapter of one reference: those the
// reader shows; anything more goes into the result list.
bool oneChapter(const ReferenceReading& reading, const VerseListing& listing) {
  if (reading.references.size() != 1) return false;
  const ListedVerse& first = listing.verses.front();
  return std::all_of(listing.verses.begin(), listing.verses.end(), [&first](const ListedVerse& verse) {
    return verse.row == first.row && verse.chapter == first.chapter;
  });
}

// Whether the reference names its chapter whole, as "Пс 119" does: the
// reader shows it without marking any verse.
bool wholeChapter(const ReferenceReading& reading) {
  const std::vector<VerseSpan>& spans = reading.references.front().spans;
  return std::all_of(spans.begin(), spans.end(),
                     [](const VerseSpan& span) { return span.firstVerse == 1 && span.lastVerse == kChapterEnd; });
}

}  // namespace

void TForm1::bindReferenceBar() {
  ReferenceBar1 = new ReferenceBar(ToolBar1);
  auto* open = new QAction(QStringLiteral("I&di na stih..."), this);  // D: the letter the menu left free
  open->setObjectName(QStringLiteral("IdiNaStih1"));
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  open->setShortcutContext(Qt::WindowShortcut);  // not from the library manager
  // In the "Program" menu with the reader's commands, after "Sadrzaj".
  QMenu* program = menuBar()->findChild<QMenu*>(QStringLiteral("Program1"));
  program->insertAction(program->findChild<QAction*>(QStringLiteral("Informacije1")), open);
  connect(open, &QAction::triggered, ReferenceBar1, &ReferenceBar::open);
  connect(ReferenceBar1, &ReferenceBar::referenceEntered, this, &TForm1::GoToReference);
  connect(Panel2->WebBrowser1, &QTextBrowser::sourceChanged, this, &TForm1::withdrawReferenceError);
}

void TForm1::GoToReference(const QString& text) {
  const ReferenceReading reading = readReferences(text.toStdString());
  if (reading.error) return sayWhyNotFound(referenceErrorText(*reading.error));
  const VerseListing listing = findVerses(libraryOfRun(ProgramFolder), reading.references);
  if (listing.status == VerseListing::Status::FileError) {
    showErrorMessage(this, QString::fromStdString(listing.message));
    return;
  }
  if (listing.status != VerseListing::Status::Found) return sayWhyNotFound(missingVerseText(listing));

  withdrawReferenceError();
  ReferenceBar1->showMessage({});
  ReferenceBar1->dismiss();
  if (oneChapter(reading, listing)) {
    const ListedVerse& first = listing.verses.front();
    if (wholeChapter(reading)) return openChapter(first.row, first.chapter);
    std::vector<int> verses;
    for (const ListedVerse& verse : listing.verses) verses.push_back(verse.verse);
    std::sort(verses.begin(), verses.end());
    verses.erase(std::unique(verses.begin(), verses.end()), verses.end());
    return openChapter(first.row, first.chapter, markedVersesAnchor(verses));
  }
  // The verses become the result list, as a search's hits, and stop as they do.
  WindowSearchSink sink = Panel1->searchSink();
  const SearchOutcome shown = Session.showListing(listing.verses, Panel1->ListBox1->charactersPerLine(), sink);
  sink.finish();
  Panel2->WebBrowser1->setMatchQuery({});
  LoadIdleMovie();
  ShowMode(Panel1);
  Panel1->ListBox1->setFocus(Qt::OtherFocusReason);
  if (shown.status != SearchOutcome::Status::Completed) showErrorMessage(this, QString::fromStdString(shown.message));
}

void TForm1::sayWhyNotFound(const QString& reason) {
  Panel1->Label1->setCaption(reason);
  ReferenceBar1->showMessage(reason);
  ReferenceError = reason;
}

void TForm1::withdrawReferenceError() {
  // Unless something else has been said since.
  if (!ReferenceError.isEmpty() && Panel1->Label1->caption() == ReferenceError) Panel1->Label1->setCaption({});
  ReferenceError.clear();
}
