// The start-up check for the program's files and the state the window
// starts in.
#include <cctype>
#include <string_view>

#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "app/program_folder.h"
#include "app/search_choice_settings.h"
#include "app/search_panel.h"
#include "controls/program_settings.h"
#include "library/catalogue.h"
#include "selection/check_list_box.h"
#include "window_fixture.h"

namespace biblija::testing {
namespace {

// Checks which folders the window accepts as its program folder and in what state it then starts.
// The parameterised cases put one entry into a scratch folder, make that the working directory and
// construct the form, whose constructor already runs the check. The interception of message boxes
// and the working directory must therefore be in place before the form exists. The other tests
// cover the place searched, the recognition of an installed folder, the defaults of a fresh window
// and a settings path that is not a regular file.
struct StartupCase {
  const char* entry;  // a file of the program folder, or a folder when it ends in "/"
  bool passes;
};

class StartupCheckTest : public ::testing::TestWithParam<StartupCase> {};

TEST_P(StartupCheckTest, LooksForTheInformationMovieByTheEndOfItsPath) {
  TempDir folder;
  const std::string entry = GetParam().entry;
  // The slash decides the kind of entry made. A file gets only the six bytes of a GIF signature
  // and no picture, and that is enough for the passing cases.
  if (entry.ends_with('/'))
    std::filesystem::create_directories(folder.path() / entry);
  else
    folder.write(entry, "GIF89a");
  // Its own handler is replaced by the next call, but it still supplies the list, and its
  // destructor removes the new handler, which refers to that list.
  MessageBoxLog messages;
  // The window is on the screen while the box is open, as the box's owner:
  // a failed check must take it away again.
  interceptMessageBoxes([&messages](const MessageBoxRequest& request) {
    messages.shown.push_back(request);
    // The box appears while the constructor is still running, before the test can use its form
    // variable, so the window is found by its object name.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->objectName() == "Form1") window->show();
  });
  WorkingDirectory workingDirectory(folder.path());

  TForm1 form;
  EXPECT_EQ(form.programFolder().toStdString(), folder.path().string());
  EXPECT_EQ(form.started(), GetParam().passes);
  if (GetParam().passes) {
    EXPECT_TRUE(messages.shown.empty());
  } else {
    // The count is asserted, not merely expected, because the lines below read the first element.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageBoxRequest::Kind::Confirmation);
    EXPECT_EQ(messages.shown[0].caption, "Confirm");
    EXPECT_EQ(messages.shown[0].text, "Nedostaju fajlovi potrebni za rad programa!");
    EXPECT_FALSE(form.isVisible());
  }
}

// Only the end of the name counts, in either case of letters, so "old-versokalmin.swf" passes and
// "versokalmin.swf.bak" does not. A folder of the right name fails, and so does a hidden file,
// although its name ends correctly.
INSTANTIATE_TEST_SUITE_P(Entries, StartupCheckTest,
                         ::testing::Values(StartupCase{"Versokalmin.swf", true},
                                           StartupCase{"Versokalmin.SWF", true},
                                           StartupCase{"versokalmin.swf", true},
                                           StartupCase{"old-versokalmin.swf", true},
                                           StartupCase{"versokalmin.swf.bak", false},
                                           StartupCase{"versokalmin.swf/", false},
                                           StartupCase{".versokalmin.swf", false},
                                           StartupCase{"Stop.swf", false}),
                         [](const ::testing::TestParamInfo<StartupCase>& info) {
                           // GoogleTest wants unique names of letters, digits and underscores. The
                           // index keeps similar entries apart: "Versokalmin.swf" becomes
                           // "0_Versokalmin_swf" and "versokalmin.swf/" becomes
                           // "5_versokalmin_swf_". The cast is needed because std::isalnum is
                           // undefined for negative char values.
                           std::string name = std::to_string(info.index) + "_";
                           for (const char c : std::string_view(info.param.entry))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(StartupTest, LooksInTheWorkingDirectoryAndNeverBesideTheExecutable) {
  // The movies are built beside the executables (build/bin); only the
  // working directory counts.
  const QString besideTheTests = QCoreApplication::applicationDirPath() + "/" + kInfoMovie;
  // If the movie were missing there, the failed check below would say nothing about the
  // executable's folder being ignored.
  ASSERT_TRUE(QFileInfo::exists(besideTheTests)) << besideTheTests.toStdString();
  TempDir empty;
  MessageBoxLog messages;
  WorkingDirectory workingDirectory(empty.path());
  TForm1 form;
  EXPECT_FALSE(form.started());
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST(StartupTest, KnowsTheInstalledProgramFolderThatIsNeverWrittenInto) {
  TempDir tree;
  // The installed layout: the program in lib/versokalmin, its movies in share/versokalmin.
  for (const char* folder : {"usr/share/versokalmin", "usr/lib/versokalmin", "build/app", "opt/lib/versokalmin",
                             "home/.local/share/versokalmin"})
    std::filesystem::create_directories(tree.path() / folder);
  // The links give the same folders a second spelling, so comparing the paths as plain text would
  // not be enough.
  std::filesystem::create_directory_symlink(tree.path() / "usr/share", tree.path() / "share-link");
  std::filesystem::create_directory_symlink(tree.path() / "usr/lib", tree.path() / "lib-link");
  const auto path = [&](const char* relative) { return QString::fromStdString((tree.path() / relative).string()); };
  // An installed folder is either the share folder of the same tree as the executable or the
  // executable's own lib/versokalmin. The last case has the right parents but lacks the program's
  // own level, and "build/app" shows that sharing a folder with the executable is not enough by
  // itself.
  const struct {
    const char* working;
    const char* executable;
    bool installed;
  } cases[] = {
      {"usr/share/versokalmin", "usr/lib/versokalmin", true},
      {"share-link/versokalmin", "usr/lib/versokalmin", true},
      {"usr/share/versokalmin", "lib-link/versokalmin", true},
      {"usr/lib/versokalmin", "usr/lib/versokalmin", true},
      {"home/.local/share/versokalmin", "usr/lib/versokalmin", false},  // the user's, where the launcher starts it
      {"usr/share/versokalmin", "opt/lib/versokalmin", false},           // another tree's
      {"usr/share/versokalmin", "build/app", false},
      {"build/app", "build/app", false},
      {"usr/share", "usr/lib", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(isInstalledProgramFolder(path(c.working), path(c.executable)), c.installed) << c.working;
}

class StartedWindowTest : public WindowTest {};

TEST_F(StartedWindowTest, StartsWithEveryBookCheckedAndTheIdleMovieHeld) {
  startWindow();
  const CheckListBox& books = *control<CheckListBox>("CheckListBox1");
  for (int row = 0; row < kBookCount; ++row) EXPECT_TRUE(books.isChecked(row)) << row;
  // The flag is up from the start although no query has been made yet, as the empty last query
  // shows.
  EXPECT_TRUE(form->searchSession().criteriaChanged());
  EXPECT_TRUE(form->searchSession().lastQuery().allEmpty());
  EXPECT_EQ(form->idleMovie(), QString::fromStdString((folder.path() / "Stop.swf").string()));
  EXPECT_TRUE(control("Panel1")->isVisible());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StartedWindowTest, ASettingsFileThatIsNoFileIsNeverOpenedAndTheDefaultsServe) {
  // A FIFO that nobody writes into: opening it to read or write would wait
  // for ever.
  const QString settings = programSettingsFile();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).path()));
  // mkfifo fails when the name is taken. The result is not checked, since there may be no file to
  // remove.
  QFile::remove(settings);  // what tests before this one saved
  ASSERT_EQ(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
  startWindow();
  EXPECT_TRUE(programSettingsProblem().contains(settings));
  EXPECT_FALSE(control<QCheckBox>("CheckBox1")->isChecked());
  control<QCheckBox>("CheckBox1")->click();  // kept for this run only
  EXPECT_TRUE(control<QCheckBox>("CheckBox1")->isChecked());
  // The box is checked, but the saved value still reads as the default: nothing was stored.
  EXPECT_FALSE(savedLooseSearch());
  struct stat info;
  // The path must still be a FIFO, which shows that the click did not replace it with an ordinary
  // file.
  ASSERT_EQ(::stat(QFile::encodeName(settings).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  // The settings path is shared by the tests, so the FIFO must not be left for the next one.
  ASSERT_TRUE(QFile::remove(settings));
}

}  // namespace
}  // namespace biblija::testing
