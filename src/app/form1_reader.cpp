// Reader navigation: a hit of the result list, the reader mode, the contents
// page and a book's first chapter in the browser.
#include "app/form1.h"

#include <QKeyEvent>

#include "app/info_panel.h"
#include "app/reader_panel.h"
#include "app/result_list_view.h"
#include "app/search_panel.h"
#include "reader/chapter_address.h"
#include "reader/web_browser.h"
#include "selection/check_list_box.h"
#include "selection/result_model.h"

using namespace biblija;

bool TForm1::OpenHit() {
  const QModelIndex hit = Panel1->ListBox1->markedHit();
  const std::optional<QString> address = hitAddress(ProgramFolder, hit.data(RawLineRole).toByteArray());
  if (!address) return false;
  Panel2->WebBrowser1->Navigate(*address);
  Panel3->stopMovie();
  ShowMode(Panel2);
  ReaderLoaded = true;
  return true;
}

void TForm1::ListBox1DblClick() { OpenHit(); }

bool TForm1::ListBox1KeyPress(const QKeyEvent& key) {
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
  OpenHit();
  return true;
}

void TForm1::PrikaziuSvetomPismu1Click() {
  LoadIdleMovie();
  OpenHit();
}

void TForm1::Citanje1Click() {
  if (OpenHit())
    LoadIdleMovie();
  else
    ToolButton2Click();
}

void TForm1::ToolButton2Click() {
  LoadIdleMovie();
  ShowMode(Panel2);
  if (ReaderLoaded) return;  // the browser keeps the page it shows
  Panel2->WebBrowser1->Navigate(contentsAddress(ProgramFolder, LibraryFolderSpelling::Small));
  ReaderLoaded = true;
}

void TForm1::Button9Click() {
  LoadIdleMovie();
  ShowMode(Panel2);
  Panel2->WebBrowser1->Navigate(contentsAddress(ProgramFolder, LibraryFolderSpelling::Capital));
  ReaderLoaded = true;
}

void TForm1::Prikazi1Click() {
  // The book list's current row; a list never moved in names no book.
  const int row = Panel1->CheckListBox1->currentRow();
  if (row < 0) return;
  Panel2->WebBrowser1->Navigate(chapterAddress(ProgramFolder, row, "001"));
  ShowMode(Panel2);
  ReaderLoaded = true;
}
