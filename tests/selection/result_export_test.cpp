// Saving and copying result lines: the byte layout of a saved file, the
// clipboard text, the lines a selection gives, and what a cancel or a
// failure leaves behind.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListView>
#include <QStandardItemModel>
#include <QTest>

#include "library/cp1251.h"
#include "search/hit_reference.h"
#include "selection/result_file_saver.h"
#include "selection/result_lines.h"
#include "selection/result_model.h"
#include "selection/saving_folder.h"
#include "temp_dir.h"

namespace biblija {
namespace {

namespace fs = std::filesystem;

QByteArray cp1251(const std::string& utf8) { return QByteArray::fromStdString(utf8ToCp1251(utf8).value()); }

std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One hit as the search writes it: two text lines, the reference, the separator.
const QList<QByteArray> kOneHit = {
    cp1251(" У почетку створи Бог небо"), cp1251("и земљу."),
    QByteArray::fromStdString(hitReference(0, 1, "1. ")), QByteArray()};

TEST(ResultFileBytes, EachLineEndsInCrLf) {
  struct Case {
    QList<QByteArray> lines;
    QByteArray bytes;
  };
  const QByteArray reference = kOneHit[2];
  const Case cases[] = {
      {{}, ""},
      {{""}, "\r\n"},
      {{"a", "", "b  "}, "a\r\n\r\nb  \r\n"},
      {kOneHit, kOneHit[0] + "\r\n" + kOneHit[1] + "\r\n" + reference + "\r\n\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(resultFileBytes(c.lines), c.bytes) << c.lines.size();

  const QByteArray hit = resultFileBytes(kOneHit);
  EXPECT_TRUE(hit.endsWith("\r\n\r\n"));
  EXPECT_TRUE(reference.startsWith(QByteArray(23, ' ') + cp1251("Прва")));
  EXPECT_TRUE(hit.contains("\r\n" + QByteArray(23, ' ') + cp1251("Прва")));
}

TEST(ResultClipboard, HoldsTheLinesAsUnicodeEachFollowedByCrLf) {
  QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
  copyResultLines({cp1251("Јован 3, 16"), QByteArray(), cp1251("  крај  ")});
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Јован 3, 16\r\n\r\n  крај  \r\n"));

  copyResultLines({});
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
}

// A result list of twelve lines as the window shows it.
class ResultList : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int row = 0; row < 12; ++row) {
      auto* item = new QStandardItem(QStringLiteral("line %1").arg(row));
      item->setData(QByteArray("line ") + QByteArray::number(row), RawLineRole);
      model.appendRow(item);
    }
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.resize(300, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  }
  void ctrlClick(int row) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view.visualRect(model.index(row, 0)).center());
  }
  QStandardItemModel model;
  QListView view;
};

TEST_F(ResultList, SelectedLinesComeInListOrder) {
  for (int row : {9, 2, 5}) ctrlClick(row);
  EXPECT_EQ(selectedResultLines(*view.selectionModel()),
            (QList<QByteArray>{"line 2", "line 5", "line 9"}));
  EXPECT_EQ(resultFileBytes(selectedResultLines(*view.selectionModel())),
            "line 2\r\nline 5\r\nline 9\r\n");
}

TEST_F(ResultList, NoSelectionGivesNoLinesAndAllLinesGiveTheWholeList) {
  EXPECT_TRUE(selectedResultLines(*view.selectionModel()).isEmpty());
  const QList<QByteArray> all = allResultLines(model);
  ASSERT_EQ(all.size(), 12);
  EXPECT_EQ(all.front(), "line 0");
  EXPECT_EQ(all.back(), "line 11");
}

// A saver whose dialog answers from a script and whose error box records.
class Saver : public ::testing::Test {
 protected:
  std::optional<QString> choose(const QString& offered) {
    offers.push_back(offered);
    return answer;
  }
  QString path(const std::string& name) const { return QString::fromStdString((dir.path() / name).string()); }

  testing::TempDir dir;
  std::optional<QString> answer;
  std::vector<QString> offers;
  std::vector<QString> errors;
  ResultFileSaver saver{[this](const QString& offered) { return choose(offered); },
                        [this](const QString& message) { errors.push_back(message); }};
};

TEST_F(Saver, WritesTheChosenFileAndOffersItNextTime) {
  const QString first = saver.offeredFile();
  EXPECT_TRUE(first.endsWith(QStringLiteral("/Pretraga - "))) << first.toStdString();
  answer = path("hits.txt");
  saver.save(kOneHit);
  EXPECT_EQ(fileBytes(dir.path() / "hits.txt"), resultFileBytes(kOneHit).toStdString());

  answer.reset();
  saver.save(kOneHit);  // cancelled
  answer = path("second.txt");
  saver.save({});

  EXPECT_EQ(offers, (std::vector<QString>{first, path("hits.txt"), path("hits.txt")}));
  EXPECT_EQ(saver.offeredFile(), path("second.txt"));
  EXPECT_TRUE(fs::exists(dir.path() / "second.txt"));
  EXPECT_EQ(fs::file_size(dir.path() / "second.txt"), 0u);
  EXPECT_TRUE(errors.empty());
}

TEST_F(Saver, ACancelWritesNothing) {
  dir.write("old.txt", "old content");
  const QString first = saver.offeredFile();
  answer.reset();
  saver.save(kOneHit);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  EXPECT_EQ(fileBytes(dir.path() / "old.txt"), "old content");
  EXPECT_EQ(saver.offeredFile(), first);
  EXPECT_TRUE(errors.empty());
}

TEST_F(Saver, ReplacingALongerFileLeavesNoTraceOfIt) {
  dir.write("old.txt", std::string(1000, 'x'));
  answer = path("old.txt");
  saver.save({"ab"});
  EXPECT_EQ(fileBytes(dir.path() / "old.txt"), "ab\r\n");
}

TEST_F(Saver, AFailedSaveNamesTheFileAndLeavesWhatWasThere) {
  // A folder in the file's place, a missing folder on the way, and a name so
  // long that no file can be put beside it before it replaces the old one.
  const std::string longName(250, 'n');
  dir.write("taken/inside.txt", "inside");
  dir.write(longName, "old content");
  for (const std::string& name : {std::string("taken"), std::string("missing/hits.txt"), longName}) {
    errors.clear();
    answer = path(name);
    saver.save(kOneHit);
    EXPECT_EQ(errors, std::vector<QString>{"Cannot create file " + path(name)}) << name;
    EXPECT_EQ(saver.offeredFile(), path(name));
  }
  EXPECT_EQ(fileBytes(dir.path() / "taken" / "inside.txt"), "inside");
  EXPECT_FALSE(fs::exists(dir.path() / "missing"));
  EXPECT_EQ(fileBytes(dir.path() / longName), "old content");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST_F(Saver, NeverPutsAFileInPlaceOfAFifoOrADevice) {
  ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
  fs::create_symlink("pipe", dir.path() / "pipe-link");
  for (const std::string name : {"pipe", "pipe-link"}) {
    errors.clear();
    answer = path(name);
    saver.save(kOneHit);  // a FIFO opened for writing would block here
    EXPECT_EQ(errors, std::vector<QString>{"Cannot create file " + path(name)}) << name;
  }
  EXPECT_TRUE(fs::is_fifo(dir.path() / "pipe"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "pipe-link"));
}

TEST_F(Saver, KeepsTheReplacedFilesPermissionsAndLinks) {
  dir.write("private.txt", "old");
  fs::permissions(dir.path() / "private.txt", fs::perms::owner_read | fs::perms::owner_write);
  dir.write("real.txt", "old");
  fs::create_symlink("real.txt", dir.path() / "link.txt");
  for (const std::string name : {"private.txt", "link.txt"}) {
    answer = path(name);
    saver.save(kOneHit);
  }
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(fs::status(dir.path() / "private.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fileBytes(dir.path() / "private.txt"), resultFileBytes(kOneHit).toStdString());
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.txt"));
  EXPECT_EQ(fileBytes(dir.path() / "real.txt"), resultFileBytes(kOneHit).toStdString());
}

// A home folder of the test's own, whose user configuration names a
// documents folder in it.
class ScratchHome {
 public:
  ScratchHome() : savedHome_(qgetenv("HOME")) {
    qputenv("HOME", QFile::encodeName(QString::fromStdString(home.path().string())));
    std::ofstream(userDirs()) << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenti\"\n";
  }
  ~ScratchHome() {
    fs::remove(userDirs());
    qputenv("HOME", savedHome_);
  }
  QString in(const std::string& name) const { return QString::fromStdString((home.path() / name).string()); }

  const testing::TempDir home;

 private:
  static fs::path userDirs() { return fs::path(qgetenv("XDG_CONFIG_HOME").toStdString()) / "user-dirs.dirs"; }
  QByteArray savedHome_;
};

TEST(SavingFolder, IsTheDocumentsOrHomeFolderAtFirstThenTheFolderLastSavedTo) {
  const ScratchHome user;
  rememberSavingFolder(user.in("gone/x.txt"));  // a folder since removed
  ResultFileSaver first([](const QString&) { return std::nullopt; }, [](const QString&) {});
  EXPECT_EQ(first.offeredFile(), user.in("Pretraga - "));  // no documents folder yet

  fs::create_directory(user.home.path() / "Dokumenti");
  std::vector<QString> offers;
  ResultFileSaver saver(
      [&](const QString& offered) {
        offers.push_back(offered);
        return std::optional<QString>(user.in("Rezultati/hits.txt"));
      },
      [](const QString&) {});
  user.home.write("Rezultati/old.txt", "");
  saver.save(kOneHit);
  EXPECT_EQ(offers, std::vector<QString>{user.in("Dokumenti/Pretraga - ")});

  // The next run starts where this one saved.
  const ResultFileSaver later([](const QString&) { return std::nullopt; }, [](const QString&) {});
  EXPECT_EQ(later.offeredFile(), user.in("Rezultati/Pretraga - "));
  EXPECT_EQ(savingFolder(), user.in("Rezultati"));
}

// Files may grow to a few bytes only while it lives: writing past that fails
// as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = nullptr;
};

TEST_F(Saver, AWriteErrorLeavesTheOldFileAsItWas) {
  dir.write("old.txt", "old content");
  answer = path("old.txt");
  {
    FileSizeLimit limit(16);
    saver.save({QByteArray(100, 'x')});
  }
  EXPECT_EQ(errors, std::vector<QString>{"Stream write error"});
  EXPECT_EQ(fileBytes(dir.path() / "old.txt"), "old content");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace biblija
