#include "app/reference_bar.h"

#include <algorithm>
#include <optional>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>
#include <QTimer>

#include "controls/window_style.h"
#include "library/catalogue.h"
#include "references/book_names.h"

namespace biblija {
namespace {

// The field near the top; below it two lines for a message.
constexpr int kMargin = 10, kLabelWidth = 44, kFieldTop = 5, kFieldHeight = 23, kMessageTop = 30,
              kMessageHeight = 30;

// Serbian Cyrillic letters in Serbian Latin, for the names offered to a
// reader who types Latin.
QString inLatin(const QString& cyrillic) {
  static const QString kCyrillic = QStringLiteral("абвгдђежзијклљмнњопрстћуфхцчџш");
  static const QStringList kLatin = QStringLiteral("a b v g d đ e ž z i j k l lj m n nj o p r s t ć u f h c č dž š")
                                        .split(QLatin1Char(' '));
  QString latin;
  for (const QChar c : cyrillic) {
    const qsizetype at = kCyrillic.indexOf(c.toLower());
    if (at < 0) {
      latin += c;
      continue;
    }
    const QString letter = kLatin[at];
    latin += c.isUpper() ? letter.left(1).toUpper() + letter.mid(1) : letter;
  }
  return latin;
}

// The book name being typed: the text after the last ";" when no digit
// follows its name yet (the name may begin with a book's number).
std::optional<QString> nameBeingTyped(const QString& text) {
  const QString reference = text.mid(text.lastIndexOf(QLatin1Char(';')) + 1).trimmed();
  qsizetype letter = 0;
  while (letter < reference.size() && !reference[letter].isLetter()) ++letter;
  if (letter == reference.size()) return std::nullopt;
  for (qsizetype i = letter; i < reference.size(); ++i)
    if (reference[i].isDigit()) return std::nullopt;
  return reference;
}

bool holdsLatin(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter() && c.script() == QChar::Script_Latin; });
}

}  // namespace

ReferenceBar::ReferenceBar(QWidget* toolBar) : QFrame(toolBar) {
  setObjectName(QStringLiteral("ReferenceBar1"));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);

  auto* label = new QLabel(QStringLiteral("Стих:"), this);
  label->setFont(arialFont(12));
  label->setGeometry(kMargin, kFieldTop, kLabelWidth, kFieldHeight);

  Edit = new QLineEdit(this);
  Edit->setObjectName(QStringLiteral("ReferenceEdit1"));
  Edit->setFont(arialFont(12));
  Edit->setPlaceholderText(QStringLiteral("нпр. Јн 3,16; Рим 8,28-39"));
  setBaseColor(*Edit, kFieldBackground);

  Message = new QLabel(this);
  Message->setObjectName(QStringLiteral("ReferenceMessage1"));
  Message->setFont(arialFont(11));
  Message->setTextFormat(Qt::PlainText);
  Message->setWordWrap(true);
  Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette red = Message->palette();
  red.setColor(QPalette::WindowText, QColor(0x90, 0x10, 0x10));
  Message->setPalette(red);

  names_ = new QStringListModel(this);
  completer_ = new QCompleter(names_, this);
  completer_->setWidget(Edit);
  completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer_->setCaseSensitivity(Qt::CaseInsensitive);
  connect(completer_, qOverload<const QString&>(&QCompleter::activated), this, &ReferenceBar::insertBookName);
  connect(Edit, &QLineEdit::textEdited, this, &ReferenceBar::offerBookNames);
  connect(Edit, &QLineEdit::textEdited, Message, &QLabel::clear);  // the message was about the text before
  connect(Edit, &QLineEdit::returnPressed, this, [this] {
    if (!nameJustChosen_) emit referenceEntered(Edit->text());
  });

  toolBar->installEventFilter(this);
  hide();
}

void ReferenceBar::open() {
  QWidget* focus = QApplication::focusWidget();
  if (focus && !isAncestorOf(focus)) focusBefore_ = focus;
  placeOverToolBar();
  show();
  raise();
  Edit->setFocus(Qt::ShortcutFocusReason);
  Edit->selectAll();
}

void ReferenceBar::dismiss() {
  completer_->popup()->hide();
  hide();
  if (focusBefore_ && focusBefore_->isVisible()) focusBefore_->setFocus(Qt::OtherFocusReason);
}

void ReferenceBar::showMessage(const QString& text) {
  Message->setText(text);
  Message->setToolTip(text);
}

bool ReferenceBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) placeOverToolBar();
  return QFrame::eventFilter(watched, event);
}

void ReferenceBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape)
    dismiss();
  else
    QFrame::keyPressEvent(event);
}

// The right half of the tool bar: the book selection buttons, which their
// function keys reach while the bar covers them.
void ReferenceBar::placeOverToolBar() {
  const QWidget& toolBar = *parentWidget();
  const int left = toolBar.width() / 2;
  setGeometry(left, 0, toolBar.width() - left, toolBar.height());
  const int fieldLeft = kMargin + kLabelWidth;
  Edit->setGeometry(fieldLeft, kFieldTop, width() - fieldLeft - kMargin, kFieldHeight);
  Message->setGeometry(kMargin, kMessageTop, width() - 2 * kMargin, kMessageHeight);
}

// Offers the books whose names begin with the name being typed, each by its
// customary name in the script typed.
void ReferenceBar::offerBookNames(const QString& text) {
  const std::optional<QString> typed = nameBeingTyped(text);
  const std::string key = typed ? bookNameKey(typed->toStdString()) : std::string();
  QStringList offered;
  if (!key.empty())
    for (int row = 0; row < kBookCount; ++row) {
      std::vector<std::string_view> names = bookNames(row);
      const std::string display = displayNameUtf8(row);
      names.push_back(display);
      if (std::any_of(names.begin(), names.end(), [&key](std::string_view name) { return bookNameKey(name).starts_with(key); })) {
        const QString name = QString::fromUtf8(names.front().data(), qsizetype(names.front().size()));
        offered.append(holdsLatin(*typed) ? inLatin(name) : name);
      }
    }
  if (offered.isEmpty()) {
    completer_->popup()->hide();
    return;
  }
  names_->setStringList(offered);
  completer_->complete();
}

// Puts the name chosen in place of the name being typed. The Enter that
// chose it reaches the field afterwards and must not go to the reference.
void ReferenceBar::insertBookName(const QString& name) {
  const QString text = Edit->text();
  const qsizetype semicolon = text.lastIndexOf(QLatin1Char(';'));
  const QString before = semicolon < 0 ? QString() : text.left(semicolon + 1) + QLatin1Char(' ');
  Edit->setText(before + name + QLatin1Char(' '));
  nameJustChosen_ = true;
  QTimer::singleShot(0, this, [this] { nameJustChosen_ = false; });
}

}  // namespace biblija
