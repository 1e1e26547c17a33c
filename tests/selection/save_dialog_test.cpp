// SaveDialog1 as the result export opens it.
#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "selection/save_dialog.h"
#include "temp_dir.h"

namespace biblija {
namespace {

QString inDir(const testing::TempDir& dir, const char* name) {
  return QString::fromStdString((dir.path() / name).string());
}

// Runs `answer` on the modal widget once the dialog waits for the user.
void whenModal(std::function<void(QWidget*)> answer) {
  QTimer::singleShot(0, [answer] { answer(QApplication::activeModalWidget()); });
}

TEST(SaveDialog, IsSetUpForTextFiles) {
  const auto dialog = makeSaveDialog(nullptr, kInitialResultFileName);
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog->nameFilters(), QStringList{"Tekst (*.txt)"});
  EXPECT_EQ(dialog->defaultSuffix(), "txt");
  EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_TRUE(dialog->isSizeGripEnabled());
  ASSERT_EQ(dialog->selectedFiles().size(), 1);
  EXPECT_TRUE(dialog->selectedFiles().first().endsWith("/Pretraga - .txt"));
}

TEST(SaveDialog, OffersTheGivenPathAndAddsTheExtension) {
  testing::TempDir dir;
  EXPECT_EQ(makeSaveDialog(nullptr, inDir(dir, "hits"))->selectedFiles(), QStringList{inDir(dir, "hits.txt")});
  EXPECT_EQ(makeSaveDialog(nullptr, inDir(dir, "hits.txt"))->selectedFiles(),
            QStringList{inDir(dir, "hits.txt")});
}

TEST(SaveDialog, GivesTheChosenPathOrNothingWhenCancelled) {
  testing::TempDir dir;
  whenModal([&](QWidget* dialog) {
    static_cast<QFileDialog*>(dialog)->selectFile(inDir(dir, "chosen"));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  EXPECT_EQ(runSaveDialog(nullptr, kInitialResultFileName), inDir(dir, "chosen.txt"));

  whenModal([](QWidget* dialog) { static_cast<QFileDialog*>(dialog)->reject(); });
  EXPECT_EQ(runSaveDialog(nullptr, inDir(dir, "chosen.txt")), std::nullopt);
}

TEST(SaveDialog, AsksBeforeAnExistingFileIsReplaced) {
  testing::TempDir dir;
  dir.write("old.txt", "old");
  bool asked = false;
  whenModal([&](QWidget* dialog) {
    // Declining the question leaves the user in the dialog, who then cancels.
    whenModal([&, dialog](QWidget* question) {
      asked = qobject_cast<QMessageBox*>(question) != nullptr;
      if (asked) static_cast<QMessageBox*>(question)->reject();
      QTimer::singleShot(0, dialog, [dialog] { static_cast<QFileDialog*>(dialog)->reject(); });
    });
    QMetaObject::invokeMethod(dialog, "accept");
  });
  EXPECT_EQ(runSaveDialog(nullptr, inDir(dir, "old.txt")), std::nullopt);
  EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace biblija
