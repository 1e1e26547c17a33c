#pragma once
// The bar for going to a verse by its reference ("Јн 3,16"): a field over
// the right half of the tool bar, shown by Ctrl+L and hidden by Escape or
// once it has gone to the verses. The field offers the books' names as the
// reader types one, in the script typed; the bar's lower line says why a
// reference cannot be read.
#include <QFrame>
#include <QPointer>

class QCompleter;
class QLabel;
class QLineEdit;
class QStringListModel;

namespace biblija {

class ReferenceBar : public QFrame {
  Q_OBJECT

 public:
  explicit ReferenceBar(QWidget* toolBar);

  QLineEdit* Edit;  // the reference typed
  QLabel* Message;  // why the reference cannot be read, or empty

  // Shows the bar over the tool bar with the field's text selected and the
  // focus in it.
  void open();
  // Hides the bar and gives the focus back to where it was.
  void dismiss();
  void showMessage(const QString& text);

 signals:
  // Enter in the field, but not the Enter that chose a book name offered.
  void referenceEntered(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void placeOverToolBar();
  void offerBookNames(const QString& text);
  void insertBookName(const QString& name);

  QCompleter* completer_;
  QStringListModel* names_;
  QPointer<QWidget> focusBefore_;
  bool nameJustChosen_ = false;
};

}  // namespace biblija
