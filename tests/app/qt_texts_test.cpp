// Qt's own texts in the window are Serbian: the fields' and the help text's
// context menus, the save dialog with its question, message box buttons.
#include <functional>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "window_fixture.h"

namespace biblija::testing {
namespace {

// Runs answer on the modal widget once it waits for the user.
void whenModal(std::function<void(QWidget*)> answer) {
  QTimer::singleShot(0, [answer] { answer(QApplication::activeModalWidget()); });
}

QStringList texts(const QList<QAction*>& actions) {
  QStringList shown;
  for (const QAction* action : actions)
    if (!action->isSeparator()) shown << action->text().section(QLatin1Char('\t'), 0, 0);
  return shown;
}

QStringList buttonTexts(const QWidget& dialog) {
  QStringList shown;
  for (const QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons()) shown << button->text();
  shown.sort();
  return shown;
}

class QtTextsTest : public WindowTest {
 protected:
  void SetUp() override { startWindow(); }

  // The actions of the context menu that a right click on widget opens.
  QStringList contextMenu(QWidget* widget) const {
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return {};
    const QStringList shown = texts(menu->actions());
    menu->close();
    return shown;
  }
};

TEST_F(QtTextsTest, TheFieldsAndTheHelpTextHaveSerbianContextMenus) {
  control<QLineEdit>("Edit3")->setText(QStringLiteral("реч"));
  EXPECT_EQ(contextMenu(control("Edit3")),
            (QStringList{"&Ponisti", "P&onovi", "&Iseci", "&Kopiraj", "&Nalepi", "Obrisi", "Izaberi sve"}));

  form->ToolButton8Click();
  EXPECT_EQ(contextMenu(control<QPlainTextEdit>("Memo2")->viewport()), (QStringList{"&Kopiraj", "Izaberi sve"}));
}

TEST_F(QtTextsTest, MessageBoxesHaveASerbianButton) {
  interceptMessageBoxes({});  // the real box
  QStringList shown;
  whenModal([&](QWidget* box) {
    shown = buttonTexts(*box);
    static_cast<QMessageBox*>(box)->accept();
  });
  showErrorMessage(form.get(), QStringLiteral("Greska"));
  EXPECT_EQ(shown, QStringList{"U redu"});
}

TEST_F(QtTextsTest, TheSaveDialogAndItsQuestionAreSerbian) {
  folder.write("Pretraga - .txt", "old");
  interceptMessageBoxes({});  // the real question
  QString title;
  QStringList labels, buttons, question, questionButtons;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    for (const QLabel* label : dialog->findChildren<QLabel*>())
      if (label->isVisible() && !label->text().isEmpty()) labels << label->text();
    labels.sort();
    buttons = buttonTexts(*dialog);
    // Saving over the file offered there asks first; declining returns to the dialog.
    static_cast<QFileDialog*>(dialog)->selectFile(QString::fromStdString((folder.path() / "Pretraga - .txt").string()));
    whenModal([&, dialog](QWidget* box) {
      question << static_cast<QMessageBox*>(box)->text();
      questionButtons = buttonTexts(*box);
      static_cast<QMessageBox*>(box)->reject();
      QTimer::singleShot(0, dialog, [dialog] { static_cast<QFileDialog*>(dialog)->reject(); });
    });
    QMetaObject::invokeMethod(dialog, "accept");
  });
  form->Button6Click();

  EXPECT_EQ(title, "Snimi kao");
  EXPECT_EQ(labels, (QStringList{"&Ime fajla:", "Trazi u:", "Vrsta fajlova:"}));
  EXPECT_EQ(buttons, (QStringList{"&Snimi", "Otkazi"}));
  ASSERT_EQ(question.size(), 1);
  EXPECT_TRUE(question[0].endsWith("Pretraga - .txt vec postoji.\nDa li zelite da ga zamenite?"))
      << question[0].toStdString();
  EXPECT_EQ(questionButtons, (QStringList{"&Da", "&Ne"}));
}

}  // namespace
}  // namespace biblija::testing
