#pragma once
// The window's client area: the tool bar along the top edge, full width, and
// the four mode panels on top of one another filling the rest.
#include <QWidget>

namespace biblija {

class InfoPanel;
class NotesPanel;
class ReaderPanel;
class SearchPanel;
class ToolBar;

class ClientArea : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize kDesignSize{792, 526};

  explicit ClientArea(QWidget* parent = nullptr);

  ToolBar* toolBar;
  SearchPanel* searchPanel;
  ReaderPanel* readerPanel;
  InfoPanel* infoPanel;
  NotesPanel* notesPanel;

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace biblija
