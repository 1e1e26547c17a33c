// PDF files written whole or not at all, their pages (head, numbers, white
// paper), and Qt's print dialog in Serbian.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "app/print_commands.h"
#include "app/print_documents.h"
#include "selection/result_file_saver.h"
#include "selection/saving_folder.h"
#include "temp_dir.h"
#include "window_fixture.h"

namespace biblija::testing {
namespace {

// A text of about three pages.
std::unique_ptr<QTextDocument> longText() {
  // The numbered lines let a test tell by "Ред 1" or "Ред 150" which part of the text a page
  // holds.
  auto text = std::make_unique<QTextDocument>();
  QTextCursor cursor(text.get());
  for (int line = 1; line <= 150; ++line) cursor.insertText(QStringLiteral("Ред %1\n").arg(line));
  return text;
}

// Returns the standard output alone; a program that cannot start gives an empty string, which the
// checks on the pages then catch.
QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished();
  return QString::fromUtf8(process.readAllStandardOutput());
}

bool havePoppler() { return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(); }

TEST(PdfFile, PagesCarryTheTitleAndTheirNumbersOnWhitePaper) {
  if (!havePoppler()) GTEST_SKIP() << "pdftoppm and pdftotext (poppler-utils) are not installed";
  const TempDir dir;
  const QString path = QString::fromStdString((dir.path() / "long.pdf").string());
  const auto text = longText();
  // An empty string means that the file was written; otherwise writePdf returns the message to
  // show.
  ASSERT_EQ(writePdf(path, *text, QStringLiteral("Наслов"), {}), QString());
  const QString shown = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  // pdftotext ends each page with a form feed, so the split leaves an empty part after the last
  // page, which is dropped.
  const QStringList pages = shown.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 3);
  for (int page = 0; page < pages.size(); ++page) {
    EXPECT_TRUE(pages[page].trimmed().startsWith(QStringLiteral("Наслов"))) << page;
    // pdftotext may leave out the blanks around the "/".
    EXPECT_TRUE(QString(pages[page]).remove(QLatin1Char(' ')).contains(QStringLiteral("%1/%2").arg(page + 1).arg(pages.size())))
        << page;
  }
  // The line break after the 1 keeps it from matching "Ред 10" or "Ред 150".
  EXPECT_TRUE(shown.indexOf(QStringLiteral("Ред 1\n")) < shown.indexOf(QStringLiteral("Ред 150")));

  // Page 1 at 50 dots per inch: white paper, black text inside the margins.
  const QString prefix = QString::fromStdString((dir.path() / "page").string());
  run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"), QStringLiteral("1"),
                                   QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), path, prefix});
  // pdftoppm adds the page number to the prefix itself, so the picture is looked up by pattern.
  const QStringList rendered = QDir(QString::fromStdString(dir.path().string())).entryList({QStringLiteral("page*.png")});
  ASSERT_EQ(rendered.size(), 1);
  const QImage image(QString::fromStdString((dir.path()).string()) + QLatin1Char('/') + rendered.first());
  ASSERT_FALSE(image.isNull());
  // In whole pixels 50 * 14 / 25 is 28, while 15 mm are about 29.5: the strip checked ends just
  // short of the text.
  const int margin = 50 * 14 / 25;  // 15 mm at 50 dpi, less a little
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const bool inMargin = x < margin || y < margin || x >= image.width() - margin || y >= image.height() - margin;
      const int grey = qGray(image.pixel(x, y));
      if (inMargin) {
        // Stops at the first pixel that is not nearly white, instead of reporting thousands of
        // them.
        ASSERT_GT(grey, 250) << x << "," << y;
      }
      dark += grey < 160;
    }
  // White margins alone would also pass on a blank page; enough dark pixels show that the text was
  // drawn.
  EXPECT_GT(dark, 500);
}

// Result lines as the search lists them: hits of one to four lines of text,
// each followed by its reference and an empty line, and blank lines after
// the last one.
TEST(PdfFile, KeepsEachHitWholeOnAPageAndWritesNoEmptyPage) {
  if (!havePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  QStandardItemModel model;
  const int hits = 60;
  // Hits have 1 + hit % 4 lines, so hit 3 has four and hit 4 has one. The changing lengths make
  // the page ends fall at different places within a hit.
  for (int hit = 1; hit <= hits; ++hit) {
    for (int line = 1; line <= 1 + hit % 4; ++line)
      model.appendRow(new QStandardItem(QStringLiteral("Стих %1 ред %2").arg(hit).arg(line)));
    model.appendRow(new QStandardItem(QStringLiteral("                       Упут %1").arg(hit)));
    model.appendRow(new QStandardItem(QString()));
  }
  // Blank lines enough to run on past the last hit, which must not add pages of their own.
  for (int blank = 0; blank < 80; ++blank) model.appendRow(new QStandardItem(QStringLiteral("  ")));
  QModelIndexList lines;
  for (int row = 0; row < model.rowCount(); ++row) lines << model.index(row, 0);

  const TempDir dir;
  const QString path = QString::fromStdString((dir.path() / "results.pdf").string());
  ASSERT_EQ(writePdf(path, *printedResults(lines), QStringLiteral("Претрага"), {}), QString());
  const QStringList pages = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                                .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 3);
  // A page without hits would still carry its head, so the split above keeps it and this check
  // finds it.
  for (int page = 0; page < pages.size(); ++page)
    EXPECT_TRUE(pages[page].contains(QStringLiteral("Стих"))) << "page " << page + 1 << ": " << pages[page].toStdString();
  for (int hit = 1; hit <= hits; ++hit) {
    int wholeOn = 0;
    for (const QString& page : pages) {
      const bool first = page.contains(QStringLiteral("Стих %1 ред 1\n").arg(hit));
      const bool reference = page.contains(QStringLiteral("Упут %1\n").arg(hit));
      // The first line and the reference must be on the same page or both be absent from it; a hit
      // broken between pages fails here on both.
      EXPECT_EQ(first, reference) << "hit " << hit;
      wholeOn += first && page.contains(QStringLiteral("Стих %1 ред %2\n").arg(hit).arg(1 + hit % 4));
    }
    EXPECT_EQ(wholeOn, 1) << "hit " << hit;
  }
}

// The result saver and the PDF command are separate objects but share the folder last saved to:
// each save decides where the next file is offered, whichever of them asks.
TEST(PdfFile, IsOfferedInTheFolderFilesWereLastSavedTo) {
  const TempDir dir;
  const auto text = longText();
  const auto inDir = [&](const char* name) { return QString::fromStdString((dir.path() / name).string()); };
  std::filesystem::create_directory(dir.path() / "pdf");
  QStringList offered;
  const auto answer = [&](const char* name) {
    // The path is copied into the function, which outlives this call; the list of offered names is
    // shared by reference, so both objects record into it in order.
    return [&offered, chosen = inDir(name)](const QString& file) {
      offered << file;
      return std::optional(chosen);
    };
  };
  ResultFileSaver results(answer("hits.txt"), [](const QString&) {});
  PrintCommands printing(nullptr, answer("pdf/Наслов.pdf"),
                         [](const QString& message) { ADD_FAILURE() << message.toStdString(); });
  results.save({"line"});
  printing.savePdf(*text, QStringLiteral("Наслов"));
  printing.savePdf(*text, QStringLiteral("Друго: име"));
  // The first offer depends on what was saved before this test and is left out. The second follows
  // hits.txt into the folder, the third follows the first PDF into pdf/, and the colon of the
  // title is dropped from the file name.
  EXPECT_EQ(offered.mid(1), (QStringList{inDir("Наслов.pdf"), inDir("pdf/Друго име.pdf")}));
  EXPECT_TRUE(QFile::exists(inDir("pdf/Наслов.pdf")));
  // The next run's result file too.
  EXPECT_EQ(ResultFileSaver({}, {}).offeredFile(), inDir("pdf/Pretraga - "));
}

TEST(PdfFile, OnlyThePagesAskedForArePrinted) {
  if (!havePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const TempDir dir;
  const QString path = QString::fromStdString((dir.path() / "pages.pdf").string());
  const auto text = longText();
  {
    // The writer is destroyed at the end of the block, so the file is finished before pdftotext
    // reads it.
    QPdfWriter pdf(path);
    setPrintMargins(pdf);
    QPageRanges ranges;
    ranges.addPage(2);
    pdf.setPageRanges(ranges);
    ASSERT_TRUE(printPages(*text, QStringLiteral("Т"), pdf));
  }
  const QStringList pages = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 1);
  // The page keeps the number it has in the whole text, 2, although it is the only one in the
  // file.
  EXPECT_TRUE(QString(pages[0]).remove(QLatin1Char(' ')).contains(QStringLiteral("2/"))) << pages[0].toStdString();
  EXPECT_FALSE(pages[0].contains(QStringLiteral("Ред 1\n")));
}

TEST(PdfFile, AFailedOrStoppedWriteLeavesTheOldFileAsItWas) {
  const TempDir dir;
  const QString path = QString::fromStdString(dir.write("old.pdf", "old").string());
  const auto text = longText();
  int pagesDone = 0;
  // The progress function returns true for 0 pages done and false from 1 on, which stops the
  // writing after the first page. Stopping is no error, so the message is empty.
  EXPECT_EQ(writePdf(path, *text, QStringLiteral("Т"), [&](int done, int) { return (pagesDone = done) < 1; }), QString());
  EXPECT_EQ(pagesDone, 1);
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old");
  // No half-written or temporary file may stay beside the old one.
  EXPECT_EQ(QDir(QString::fromStdString(dir.path().string())).entryList(QDir::Files), QStringList{"old.pdf"});

  // A folder in the way: said, nothing written.
  std::filesystem::create_directory(dir.path() / "folder.pdf");
  const QString folder = QString::fromStdString((dir.path() / "folder.pdf").string());
  EXPECT_TRUE(writePdf(folder, *text, QStringLiteral("Т")).startsWith(QStringLiteral("PDF fajl ") + folder));
  const QString missing = QString::fromStdString((dir.path() / "none" / "x.pdf").string());
  EXPECT_FALSE(writePdf(missing, *text, QStringLiteral("Т")).isEmpty());
  EXPECT_FALSE(QFile::exists(missing));
}

class PrintDialogTest : public WindowTest {
 protected:
  void SetUp() override {
    // Gives the reader a page to show, so that there is something to print and the command is
    // enabled.
    folder.write("Biblija/sadrzaj.htm", "<html><head><title>Sadrzaj</title></head><body>Sadrzaj</body></html>");
    startWindow();
  }
};

TEST_F(PrintDialogTest, ThePrintDialogSpeaksSerbian) {
  pressKey(Qt::Key_F2);
  QString title, button;
  // Queued before the command is triggered, as the dialog holds up trigger() until it is closed.
  // Rejecting it lets the test go on without printing.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    for (const QPushButton* each : dialog->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
      button += each->text() + QLatin1Char('|');
    dialog->reject();
  });
  QAction* print = form->findChild<QAction*>(QStringLiteral("StampajGlavu1"));
  ASSERT_TRUE(print->isEnabled());
  print->trigger();
  EXPECT_EQ(title, QStringLiteral("Stampanje"));
  EXPECT_TRUE(button.contains(QStringLiteral("&Stampaj"))) << button.toStdString();
}

}  // namespace
}  // namespace biblija::testing
