#pragma once
// The "Prikaz" menu and the reading comfort around it: the text of the reader
// and of the result list larger or smaller (the menu, Ctrl+plus, Ctrl+minus,
// Ctrl+0, Ctrl with the mouse wheel), kept between runs; the chapter before
// and after in the reader; the reader's context menu with its copy that
// carries the verses' reference; printing and PDF files of the chapter and
// of the result list (the latter in the "Rezultat" menu).
#include <optional>

#include <QObject>
#include <QUrl>

#include "app/print_commands.h"
#include "app/text_size.h"
#include "reader/chapter_links.h"

class QAction;
class QMenu;
class TForm1;

namespace biblija {

class ViewCommands : public QObject {
  Q_OBJECT

 public:
  // Adds the menu and the items to the window's menu bar, and shows the
  // reader and the list at their saved text sizes.
  explicit ViewCommands(TForm1& form);

  // The reader's context menu: its copy, the list's current hit, the chapter
  // steps and the chapter's printing.
  QMenu* readerMenu(QAction* showVerse);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void largerText();
  void smallerText();
  void designSizeText();
  // The text the size commands change: the reader's or the list's, whichever
  // the window shows; none in the information mode.
  std::optional<TextSizeOf> shownText() const;
  int textSize(TextSizeOf what) const;
  void setTextSize(TextSizeOf what, int percent);
  void goToChapter(ChapterStep step);
  void printChapter(bool toPdf);
  void printResults(bool selectedOnly, bool toPdf);
  QString resultsTitle() const;
  // Enables what the mode and the page shown allow.
  void updateActions();

  TForm1& form_;
  PrintCommands printing_;
  QAction* larger_;
  QAction* smaller_;
  QAction* designSize_;
  QAction* nextChapter_;
  QAction* previousChapter_;
  QAction* printChapter_;
  QAction* chapterPdf_;
  QUrl shownPage_;  // the reader's page
  int wheelTurn_ = 0;  // the part of a wheel step not yet taken
};

}  // namespace biblija
