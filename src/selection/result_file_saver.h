#pragma once
// Saving result lines to a file the user chooses (Button6Click with all
// lines, Button7Click with the selected ones). The dialog and the error box
// are functions the owner passes in, so that neither is fixed here.
#include <functional>
#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

namespace biblija {

class ResultFileSaver {
 public:
  // Shows the save dialog offering a file; the full path chosen, or nullopt
  // when the user cancelled.
  using ChooseFile = std::function<std::optional<QString>(const QString& offeredFile)>;
  // Shows an error message ("Cannot create file <path>", "Stream write error").
  using ShowError = std::function<void(const QString& message)>;

  ResultFileSaver(ChooseFile chooseFile, ShowError showError);

  // Asks for a file, offering the last one chosen (at first "Pretraga - " in
  // the folder files were last saved to), and writes the lines in
  // the saved-result format. A cancel writes nothing. The file is replaced
  // only once it is written whole, so a failure leaves an old file as it was.
  void save(const QList<QByteArray>& lines);

  // What the dialog offers next: "Pretraga - " in savingFolder() until a
  // file was chosen, then the last full path chosen (also when writing it
  // failed).
  QString offeredFile() const;

 private:
  void write(const QString& path, const QList<QByteArray>& lines) const;

  ChooseFile chooseFile_;
  ShowError showError_;
  QString chosenFile_;  // the last one, empty until a file was chosen
};

}  // namespace biblija
