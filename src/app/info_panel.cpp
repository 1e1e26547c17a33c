#include "app/info_panel.h"

#include <QPlainTextEdit>

#include "app/help_text.h"
#include "controls/window_style.h"
#include "reader/shockwave_flash.h"

namespace biblija {
namespace {

QPlainTextEdit* helpMemo(QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QStringLiteral("Memo2"));
  memo->setFrameShape(QFrame::NoFrame);
  memo->setFont(arialFont(12));
  QPalette colours = memo->palette();
  colours.setColor(QPalette::Base, kHelpTextBackground);
  colours.setColor(QPalette::Text, Qt::white);
  memo->setPalette(colours);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setPlainText(helpText());
  memo->setReadOnly(true);
  memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memo->setFocusPolicy(Qt::StrongFocus);
  return memo;
}

}  // namespace

InfoPanel::InfoPanel(QWidget* parent) : BevelPanel(true, parent) {
  setObjectName(QStringLiteral("Panel3"));

  Panel5 = new BevelPanel(false, this);
  Panel5->setObjectName(QStringLiteral("Panel5"));
  Panel5->setColor(kHelpPanelColor);
  Memo2 = helpMemo(Panel5);

  Panel4 = new BevelPanel(false, this);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  Panel4->setColor(kPlayerPanelColor);
  ShockwaveFlash1 = new TShockwaveFlash(Panel4);
  ShockwaveFlash1->setObjectName(QStringLiteral("ShockwaveFlash1"));
  ShockwaveFlash1->setPlayOnLoad(false);
  ShockwaveFlash1->setFocusPolicy(Qt::ClickFocus);  // the Tab key passes the player by
}

void InfoPanel::alignPlayer() { ShockwaveFlash1->setGeometry(Panel4->rect()); }

void InfoPanel::loadMovie(const QString& movie) {
  ShockwaveFlash1->stop();
  ShockwaveFlash1->setMovie(movie);
}

void InfoPanel::playMovie() {
  ShockwaveFlash1->rewind();
  alignPlayer();
  ShockwaveFlash1->repaint();
  ShockwaveFlash1->setFocus();
  ShockwaveFlash1->play();
}

void InfoPanel::stopMovie() {
  ShockwaveFlash1->stop();
  ShockwaveFlash1->stopPlay();
}

void InfoPanel::restartMovie() {
  ShockwaveFlash1->rewind();
  alignPlayer();
  ShockwaveFlash1->repaint();
  ShockwaveFlash1->play();
}

void InfoPanel::layOut() {
  const QRect inner = innerRect();
  const int helpWidth = std::min(kHelpWidth, inner.width());
  Panel5->setGeometry(inner.right() + 1 - helpWidth, inner.top(), helpWidth, inner.height());
  Memo2->setGeometry(Panel5->rect());
  Panel4->setGeometry(inner.left(), inner.top(), inner.width() - helpWidth, inner.height());
  alignPlayer();
}

}  // namespace biblija
