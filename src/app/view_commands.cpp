#include "app/view_commands.h"

#include <algorithm>
#include <functional>

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWheelEvent>

#include "app/form1.h"
#include "app/info_panel.h"
#include "app/main_menu.h"
#include "app/message_box.h"
#include "app/print_documents.h"
#include "app/reader_panel.h"
#include "app/result_list_view.h"
#include "app/search_panel.h"
#include "reader/verse_reference.h"
#include "reader/web_browser.h"

namespace biblija {
namespace {

// The wheel turns of one notch.
constexpr int kWheelStep = 120;

// A command of the menu, inserted before `before` (at the end when null).
QAction* addCommand(QMenu& menu, const char* name, const char* caption, QList<QKeySequence> keys,
                    QObject* receiver, std::function<void()> handler, QAction* before = nullptr) {
  auto* action = new QAction(QString::fromUtf8(caption), &menu);
  menu.insertAction(before, action);
  action->setObjectName(QString::fromLatin1(name));
  // Keys of the window, not of the dialogs it opens (the library manager
  // steps through its tabs with Ctrl+PageDown).
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, receiver, std::move(handler));
  return action;
}

}  // namespace

ViewCommands::ViewCommands(TForm1& form)
    : QObject(&form),
      form_(form),
      printing_(&form, [&form](const QString& offered) { return runPdfDialog(&form, offered); },
                [&form](const QString& message) { showErrorMessage(&form, message); }) {
  QMenu& view = *form.menuBar()->addMenu(QStringLiteral("Prikaz"));
  view.setObjectName(QStringLiteral("Prikaz1"));
  larger_ = addCommand(view, "VeceSlovo1", "Vece slovo",
                       {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, this,
                       [this] { largerText(); });
  smaller_ = addCommand(view, "ManjeSlovo1", "Manje slovo", {QKeySequence::ZoomOut}, this,
                        [this] { smallerText(); });
  designSize_ = addCommand(view, "ObicnoSlovo1", "Obicna velicina slova", {QKeySequence(Qt::CTRL | Qt::Key_0)}, this,
                           [this] { designSizeText(); });
  view.addSeparator();
  nextChapter_ = addCommand(view, "SledecaGlava1", "Sledeca glava", {QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
                            this, [this] { goToChapter(ChapterStep::Next); });
  previousChapter_ = addCommand(view, "PrethodnaGlava1", "Prethodna glava",
                                {QKeySequence(Qt::CTRL | Qt::Key_PageUp)}, this,
                                [this] { goToChapter(ChapterStep::Previous); });
  view.addSeparator();
  view.addMenu(form.Uporedo1);
  view.addSeparator();
  printChapter_ = addCommand(view, "StampajGlavu1", "Stampaj glavu...", {QKeySequence::Print}, this,
                             [this] { printChapter(false); });
  chapterPdf_ = addCommand(view, "GlavaPdf1", "Sacuvaj glavu kao PDF...", {}, this, [this] { printChapter(true); });

  if (QMenu* results = form.menuBar()->findChild<QMenu*>(QStringLiteral("Izbor1"))) {
    QAction* before = results->actions().constLast();  // "Obrisi reci" stays last
    const auto add = [&](const char* name, const char* caption, bool selectedOnly, bool toPdf) {
      addCommand(*results, name, caption, {}, this, [this, selectedOnly, toPdf] { printResults(selectedOnly, toPdf); },
                 before);
    };
    add("StampajRezultat1", "Stampaj rezultat...", false, false);
    add("StampajIzbor1", "Stampaj izbor...", true, false);
    add("RezultatPdf1", "Sacuvaj rezultat kao PDF...", false, true);
    add("IzborPdf1", "Sacuvaj izbor kao PDF...", true, true);
  }

  WebBrowser& browser = *form.Panel2->WebBrowser1;
  ResultListView& list = *form.Panel1->ListBox1;
  browser.setTextScale(savedTextSize(TextSizeOf::Reader) / 100.0);
  if (const int listSize = savedTextSize(TextSizeOf::ResultList); listSize != kDesignTextSize)
    list.setTextSize(listSize);
  browser.viewport()->installEventFilter(this);
  list.viewport()->installEventFilter(this);
  for (QWidget* panel : {static_cast<QWidget*>(form.Panel1), static_cast<QWidget*>(form.Panel2),
                         static_cast<QWidget*>(form.Panel3)})
    panel->installEventFilter(this);
  // The browser's source() is still the page before while it tells of the new one.
  connect(&browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& page) {
    shownPage_ = page;
    updateActions();
  });
  updateActions();
}

QMenu* ViewCommands::readerMenu(QAction* showVerse) {
  auto* menu = new QMenu(&form_);
  menu->setObjectName(QStringLiteral("PopupMenu3"));
  WebBrowser& browser = *form_.Panel2->WebBrowser1;
  QAction* copy = menu->addAction(QStringLiteral("&Iskopiraj"));
  copy->setObjectName(QStringLiteral("IskopirajTekst1"));
  copy->setShortcut(QKeySequence::Copy);  // shown only: the browser copies on its own keys
  copy->setShortcutContext(Qt::WidgetShortcut);
  copy->setEnabled(false);
  connect(copy, &QAction::triggered, this,
          [&browser] { QGuiApplication::clipboard()->setText(browser.selectedTextWithReference()); });
  connect(&browser, &QTextBrowser::copyAvailable, copy, &QAction::setEnabled);
  menu->addAction(showVerse);
  menu->addSeparator();
  menu->addActions({nextChapter_, previousChapter_});
  menu->addMenu(form_.Uporedo1);
  menu->addSeparator();
  menu->addActions({printChapter_, chapterPdf_});
  return menu;
}

std::optional<TextSizeOf> ViewCommands::shownText() const {
  if (form_.Panel2->isVisible()) return TextSizeOf::Reader;
  if (form_.Panel1->isVisible()) return TextSizeOf::ResultList;
  return std::nullopt;
}

int ViewCommands::textSize(TextSizeOf what) const {
  return what == TextSizeOf::Reader ? qRound(form_.Panel2->WebBrowser1->textScale() * 100)
                                    : form_.Panel1->ListBox1->textSize();
}

void ViewCommands::largerText() {
  if (const auto what = shownText()) setTextSize(*what, largerTextSize(textSize(*what)));
}

void ViewCommands::smallerText() {
  if (const auto what = shownText()) setTextSize(*what, smallerTextSize(textSize(*what)));
}

void ViewCommands::designSizeText() {
  if (const auto what = shownText()) setTextSize(*what, kDesignTextSize);
}

void ViewCommands::setTextSize(TextSizeOf what, int percent) {
  if (percent == textSize(what)) return;
  saveTextSize(what, percent);
  if (what == TextSizeOf::Reader) {
    form_.Panel2->WebBrowser1->setTextScale(percent / 100.0);
    return;
  }
  form_.Panel1->ListBox1->setTextSize(percent);
  form_.Panel1->layOut();  // whole rows of the new height
  form_.RewrapResults();
}

void ViewCommands::goToChapter(ChapterStep step) {
  if (form_.Panel2->isVisible()) form_.Panel2->WebBrowser1->goToChapter(step);
}

void ViewCommands::printChapter(bool toPdf) {
  const WebBrowser& browser = *form_.Panel2->WebBrowser1;
  if (!browser.source().isValid()) return;
  QString title = browser.documentTitle();
  if (const auto place = chapterOfPage(browser.source().toLocalFile()); title.isEmpty() && place)
    title = chapterReference(*place);
  const std::unique_ptr<QTextDocument> chapter = printedChapter(*browser.document());
  toPdf ? printing_.savePdf(*chapter, title) : printing_.print(*chapter, title);
}

void ViewCommands::printResults(bool selectedOnly, bool toPdf) {
  const ResultListView& list = *form_.Panel1->ListBox1;
  QModelIndexList lines;
  if (selectedOnly) {
    lines = list.selectionModel()->selectedRows();
    std::sort(lines.begin(), lines.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  } else {
    for (int row = 0; row < list.model()->rowCount(); ++row) lines.append(list.model()->index(row, 0));
  }
  if (lines.isEmpty()) return;
  const std::unique_ptr<QTextDocument> results = printedResults(lines);
  toPdf ? printing_.savePdf(*results, resultsTitle()) : printing_.print(*results, resultsTitle());
}

QString ViewCommands::resultsTitle() const {
  const SearchPanel& search = *form_.Panel1;
  const auto joined = [](std::initializer_list<const QLineEdit*> fields) {
    QStringList words;
    for (const QLineEdit* field : fields)
      if (!field->text().trimmed().isEmpty()) words << field->text().trimmed();
    return words.join(QStringLiteral(", "));
  };
  QString title = QStringLiteral("Претрага: ") + joined({search.Edit3, search.Edit31, search.Edit1, search.Edit2});
  if (const QString without = joined({search.Edit4, search.Edit41}); !without.isEmpty())
    title += QStringLiteral(" (без: ") + without + QLatin1Char(')');
  return title;
}

void ViewCommands::updateActions() {
  const bool reading = form_.Panel2->isVisible();
  const WebBrowser& browser = *form_.Panel2->WebBrowser1;
  for (QAction* size : {larger_, smaller_, designSize_}) size->setEnabled(shownText().has_value());
  nextChapter_->setEnabled(reading && browser.hasChapter(ChapterStep::Next));
  previousChapter_->setEnabled(reading && browser.hasChapter(ChapterStep::Previous));
  printChapter_->setEnabled(reading && shownPage_.isValid());
  chapterPdf_->setEnabled(printChapter_->isEnabled());
}

bool ViewCommands::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
    if (watched == form_.Panel1 || watched == form_.Panel2 || watched == form_.Panel3) updateActions();
    return false;
  }
  if (event->type() != QEvent::Wheel) return false;
  const auto& wheel = static_cast<const QWheelEvent&>(*event);
  if (!(wheel.modifiers() & Qt::ControlModifier)) return false;
  const TextSizeOf what =
      watched == form_.Panel2->WebBrowser1->viewport() ? TextSizeOf::Reader : TextSizeOf::ResultList;
  wheelTurn_ += wheel.angleDelta().y();
  for (; wheelTurn_ >= kWheelStep; wheelTurn_ -= kWheelStep) setTextSize(what, largerTextSize(textSize(what)));
  for (; wheelTurn_ <= -kWheelStep; wheelTurn_ += kWheelStep) setTextSize(what, smallerTextSize(textSize(what)));
  return true;
}

}  // namespace biblija
