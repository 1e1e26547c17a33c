#pragma once
// The tool bar ToolBar1: one row of ten flat image-only buttons along the top
// edge, 62 pixels high, whose width the window resets on every resize.
#include <QWidget>

namespace biblija {

class FlatImageButton;

class ToolBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 62;
  static constexpr int kDesignButtonWidth = 79;

  explicit ToolBar(QWidget* parent = nullptr);

  // Appends a button showing the motif of the image lists' index image; a
  // button without an image (image -1) is a disabled gap one button wide.
  FlatImageButton* addButton(const char* name, int image, const QString& tip);

  int buttonWidth() const { return buttonWidth_; }
  // Places the buttons side by side at the new width.
  void setButtonWidth(int width);

 private:
  QList<FlatImageButton*> buttons_;
  int buttonWidth_ = kDesignButtonWidth;
};

}  // namespace biblija
