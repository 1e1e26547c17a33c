/*
 * Runs at most one reading of the notes at a time and keeps only the newest request waiting, in
 * asked_. A change in the filter or the order reads nothing itself: it emits entriesAsked, and a
 * call of readEntries must follow with the database's path. From there readAsked reads and sorts
 * in the background, and its second function either begins again for a waiting request, reports
 * the error, or hands the entries to showEntries, which swaps the list and the hint.
 */
#include "app/notes_panel.h"

#include <memory>
#include <utility>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include "app/notes_messages.h"
#include "notes/notes_store.h"

namespace biblija {

NotesPanel::NotesPanel(QWidget* parent) : BevelPanel(false, parent) {
  setObjectName(QStringLiteral("Panel6"));
  Edit5 = new QLineEdit(this);
  Edit5->setObjectName(QStringLiteral("Edit5"));
  Edit5->setPlaceholderText(QStringLiteral("Trazi u beleskama (latinicom ili cirilicom)"));
  Edit5->setClearButtonEnabled(true);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  // The items stand in the order of NotesOrder's values, because order() casts the index: 1, "Po
  // fasciklama", is ByFolder. A new order must take the same place in both.
  ComboBox1->addItems({QStringLiteral("Po knjigama"), QStringLiteral("Po fasciklama"), QStringLiteral("Po bojama")});
  model_ = new NotesListModel(this);
  ListBox3 = new QListView(this);
  ListBox3->setObjectName(QStringLiteral("ListBox3"));
  ListBox3->setModel(model_);
  ListBox3->setUniformItemSizes(true);  // a long list is laid out without measuring every line
  ListBox3->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListBox3->installEventFilter(this);
  Label11 = new QLabel(QStringLiteral("Jos nema obelezivaca, isticanja ni beleski.\n\n"
                                      "Stih obelezavate tasterima Ctrl+D, u citanju ili na pronadjenom stihu.\n"
                                      "Desni klik na stih otvara meni Beleske: Obelezi stih, Istakni (pet boja) "
                                      "i Beleska... (tekst uz stih).\n"
                                      "Sve sto tako obelezite, istaknete ili zapisete bice ovde."),
                       this);
  Label11->setObjectName(QStringLiteral("Label11"));
  Label11->setWordWrap(true);
  Label11->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label11->setMargin(12);
  Label11->setFrameShape(QFrame::StyledPanel);
  Label11->setBackgroundRole(QPalette::Base);  // as the list it stands for
  Label11->setAutoFillBackground(true);
  Label11->hide();
  // Connected after the items are added: the first item changes the current index from -1 to 0,
  // which would otherwise emit entriesAsked from the constructor.
  connect(Edit5, &QLineEdit::textChanged, this, &NotesPanel::entriesAsked);
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, &NotesPanel::entriesAsked);
  connect(ListBox3, &QListView::doubleClicked, this, &NotesPanel::openCurrent);
}

void NotesPanel::readEntries(std::filesystem::path database) {
  asked_ = std::move(database);
  // While a reading runs, the path only waits in asked_, in place of an earlier one: three
  // requests during one reading lead to a single further reading.
  if (!reading_.running()) readAsked();
}

void NotesPanel::readAsked() {
  // asked_ must hold a path here, as both callers see to. It is emptied at once, so that a value
  // found in it when the reading ends means a newer request.
  const std::filesystem::path database = *std::exchange(asked_, std::nullopt);
  // The widgets are read here, before the work starts, and the background function gets copies. A
  // request that waited thus gets the filter and order as they are when its reading begins.
  const std::string filter = Edit5->text().toStdString();
  const NotesOrder sortedBy = order();
  // Shared by the two functions below: the first fills it, the second moves the entries out of it.
  auto read = std::make_shared<NotesListModel::Sorted>();
  reading_.start(
      [database, filter, sortedBy, read] {
        const notes::NotesReader reader(database);
        notes::NotesContent content;
        if (filter.empty())
          content = reader.everything();
        else
          content.notes = reader.notesMatching(filter);
        *read = NotesListModel::sorted(std::move(content), sortedBy);
      },
      [this, read, unfiltered = filter.empty()](std::exception_ptr error) {
        // Looked at before the error, so that the failure of an outdated reading is not reported
        // either.
        if (asked_) return readAsked();  // what was read is no longer what is asked
        try {
          if (error) std::rethrow_exception(error);
        } catch (const notes::NotesError& problem) {
          // The list is left as it was; only the reason goes out.
          emit entriesNotRead(notesProblem(problem));
          return;
        }
        showEntries(std::move(*read), unfiltered);
      });
}

void NotesPanel::clearEntries() { showEntries({}, true); }

void NotesPanel::showEntries(NotesListModel::Sorted entries, bool unfiltered) {
  // A filter that finds nothing shows the empty list: there are entries.
  const bool none = unfiltered && entries.lines.empty();
  // none is worked out before this line, since the entries are given away here.
  model_->show(std::move(entries));
  ListBox3->setVisible(!none);
  Label11->setVisible(none);
}

NotesOrder NotesPanel::order() const { return NotesOrder(ComboBox1->currentIndex()); }

void NotesPanel::layOut() {
  constexpr int kMargin = 8;
  const int fieldHeight = Edit5->sizeHint().height();
  const int comboWidth = ComboBox1->sizeHint().width();
  // The three margins are the left edge, the gap before the order box and the right edge. With a
  // width of 400 and a box of 120, the field runs from 8 to 264 and the box from 272 to 392.
  Edit5->setGeometry(kMargin, kMargin, width() - comboWidth - 3 * kMargin, fieldHeight);
  ComboBox1->setGeometry(width() - comboWidth - kMargin, kMargin, comboWidth, fieldHeight);
  const int top = 2 * kMargin + fieldHeight;
  ListBox3->setGeometry(kMargin, top, width() - 2 * kMargin, qMax(0, height() - top - kMargin));
  Label11->setGeometry(ListBox3->geometry());
}

void NotesPanel::openCurrent() {
  const QModelIndex current = ListBox3->currentIndex();
  if (current.isValid()) emit verseOpened(current.data(NotesListModel::VerseRole).value<notes::VerseKey>());
}

bool NotesPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListBox3 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      openCurrent();
      // The key ends here, so the list does not handle it as well.
      return true;
    }
  }
  return BevelPanel::eventFilter(watched, event);
}

}  // namespace biblija
