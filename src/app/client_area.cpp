#include "app/client_area.h"

#include <algorithm>

#include "app/info_panel.h"
#include "app/notes_panel.h"
#include "app/reader_panel.h"
#include "app/search_panel.h"
#include "app/tool_bar.h"

namespace biblija {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
  // Created from the bottom of the stacking order up. The window opens in
  // the search mode; the reader panel beneath it stays hidden as well, so
  // that the Tab key cannot reach the browser out of sight.
  readerPanel = new ReaderPanel(this);
  readerPanel->hide();
  infoPanel = new InfoPanel(this);
  infoPanel->hide();
  notesPanel = new NotesPanel(this);
  notesPanel->hide();
  searchPanel = new SearchPanel(this);
  toolBar = new ToolBar(this);
  resize(kDesignSize);
}

void ClientArea::resizeEvent(QResizeEvent*) {
  toolBar->setGeometry(0, 0, width(), ToolBar::kHeight);
  const QRect rest(0, ToolBar::kHeight, width(), std::max(0, height() - ToolBar::kHeight));
  searchPanel->setGeometry(rest);
  searchPanel->layOut();
  readerPanel->setGeometry(rest);
  readerPanel->layOut();
  infoPanel->setGeometry(rest);
  infoPanel->layOut();
  notesPanel->setGeometry(rest);
  notesPanel->layOut();
}

}  // namespace biblija
