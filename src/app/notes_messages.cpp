/*
 * Chooses the Serbian sentence for a notes failure by the error's kind. restoreProblem words two
 * kinds itself, since they concern the copy, and hands the others on to notesProblem.
 * damagedNotesSetAside takes no error, only the two paths it names. None of them keeps state.
 */
#include "app/notes_messages.h"

namespace biblija {

QString notesProblem(const notes::NotesError& error) {
  using Kind = notes::NotesError::Kind;
  switch (error.kind()) {
    case Kind::NotAFile:
      return QStringLiteral("Beleske se ne otvaraju: njihova datoteka nije obicna datoteka (%1)")
          .arg(QString::fromUtf8(error.what()));
    case Kind::ReadOnly:
      return QStringLiteral("Beleske se ne mogu upisati: fascikla ili datoteka beleski nije dozvoljena za upis");
    case Kind::DiskFull:
      return QStringLiteral("Beleske se ne mogu upisati: disk je pun");
    case Kind::Busy:
      return QStringLiteral("Beleske se ne mogu upisati: drugi prozor ih predugo drzi zauzete");
    case Kind::NewerFormat:
      return QStringLiteral("Beleske je zapisala novija verzija programa; ostavljene su kakve jesu");
    // These kinds have no sentence of their own: they leave the switch and get the general one,
    // which ends with the error's own text.
    case Kind::BadEntry:
    case Kind::BadImport:
    case Kind::Damaged:
    case Kind::Failed:
      break;
  }
  return QStringLiteral("Beleske se ne mogu upisati: %1").arg(QString::fromUtf8(error.what()));
}

QString restoreProblem(const notes::NotesError& error) {
  switch (error.kind()) {
    case notes::NotesError::Kind::Damaged:
      return QStringLiteral("Kopija je ostecena i ne moze se vratiti; beleske su ostale kakve su bile");
    case notes::NotesError::Kind::NewerFormat:
      return QStringLiteral("Kopiju je zapisala novija verzija programa; beleske su ostale kakve su bile");
    default:
      return notesProblem(error);
  }
}

QString damagedNotesSetAside(const std::filesystem::path& aside, const std::filesystem::path& copies) {
  return QStringLiteral(
             "Datoteka beleski je bila ostecena. Sacuvana je kao %1, a zapocete su nove beleske. "
             "Dnevne kopije beleski su u fascikli %2")
      .arg(QString::fromStdString(aside.string()), QString::fromStdString(copies.string()));
}

}  // namespace biblija
