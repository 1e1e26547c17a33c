#include "app/tool_bar.h"

#include <algorithm>

#include "app/flat_image_button.h"

namespace biblija {
namespace {

// The nine motifs of the two image lists, by index: the normal pictures
// (also greyed for the disabled state) and the pictures under the pointer.
constexpr const char* kMotifs[] = {"0-search",         "1-reader",         "2-contents", "3-info",
                                   "4-old-testament", "5-new-testament", "6-all-books", "7-no-book",      "8-notes"};
constexpr QSize kImageSize(56, 56);

QString motif(const char* state, int image) {
  return QStringLiteral(":/images/toolbar/%1/%2.svg").arg(QLatin1String(state), QLatin1String(kMotifs[image]));
}

}  // namespace

ToolBar::ToolBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ToolBar1"));
  // Transparent: the window colour shows through.
  setAutoFillBackground(false);
}

FlatImageButton* ToolBar::addButton(const char* name, int image, const QString& tip) {
  auto* button = new FlatImageButton(this);
  button->setObjectName(QString::fromLatin1(name));
  if (image >= 0) {
    button->setImages(motif("normal", image), motif("hot", image), kImageSize);
    button->setToolTip(tip);
  } else {
    button->setEnabled(false);
  }
  button->setGeometry(int(buttons_.size()) * buttonWidth_, 0, buttonWidth_, kHeight);
  buttons_.append(button);
  return button;
}

void ToolBar::setButtonWidth(int width) {
  buttonWidth_ = std::max(0, width);  // a window narrower than ten pixels
  for (int i = 0; i < buttons_.size(); ++i)
    buttons_[i]->setGeometry(i * buttonWidth_, 0, buttonWidth_, kHeight);
}

}  // namespace biblija
