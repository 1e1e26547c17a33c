/*
 * Turns an exception into a sentence for the window by its dynamic type: a refusal or a text fault
 * picks a template by its kind and has its subject or detail filled in, while any other exception
 * passes its own message through.
 */
#include "library_manager/failure_reason.h"

#include "builder/shelf.h"
#include "builder/tsv_reader.h"

namespace biblija {
namespace {

using Refusal = builder::ShelfRefusal::Kind;
using Fault = builder::TsvError::Kind;

// The reason of a refusal; "%1" stands for its subject.
QString refusalText(Refusal kind) {
  switch (kind) {
    case Refusal::NoSuchBible: return QStringLiteral("Te Biblije vise nema na polici.");
    case Refusal::NoName: return QStringLiteral("Biblija mora da ima ime.");
    case Refusal::NameTaken: return QStringLiteral("Na polici vec postoji Biblija sa imenom \"%1\".");
    case Refusal::InUse: return QStringLiteral("Biblija \"%1\" se sada cita, pa ne moze da se ukloni.");
    case Refusal::NotALibrary:
      return QStringLiteral("Na mestu biblioteke %1 nalazi se nesto sto nije ni biblioteka ni veza do nje; "
                            "to se ne zamenjuje.");
  }
  // Reached only by a value with no case above; the reason is then an empty string.
  return {};
}

// What is wrong with a line of a Bible text; "%1" stands for the detail.
QString faultText(Fault kind) {
  switch (kind) {
    case Fault::Fields:
      return QStringLiteral("red nema cetiri polja razdvojena tabulatorom: knjigu, glavu, stih i tekst");
    case Fault::Book: return QStringLiteral("knjiga \"%1\" nije broj od 1 do 66");
    case Fault::Chapter: return QStringLiteral("glava \"%1\" nije broj od 1 do 999");
    case Fault::Verse: return QStringLiteral("stih \"%1\" nije broj od 1 do 999");
    case Fault::Order:
      return QStringLiteral("stih ne dolazi posle prethodnog; stihovi idu redom knjiga, glava i stihova");
    case Fault::NotUtf8: return QStringLiteral("tekst nije ispravan UTF-8 (bajt %1)");
    case Fault::Unencodable:
      return QStringLiteral("znak %1 ne postoji u kodnoj strani Windows-1251, u kojoj je biblioteka");
    case Fault::ControlCharacter: return QStringLiteral("tekst sadrzi kontrolni znak %1");
  }
  return {};
}

// text with "%1" replaced by the UTF-8 value, where it has one.
QString filledIn(const QString& text, const std::string& value) {
  // Several templates have no marker, and QString::arg warns when there is nothing to replace;
  // their value is dropped here instead.
  return text.contains(QLatin1String("%1")) ? text.arg(QString::fromStdString(value)) : text;
}

}  // namespace

QString failureReason(const std::exception& error) {
  if (const auto* refusal = dynamic_cast<const builder::ShelfRefusal*>(&error))
    return filledIn(refusalText(refusal->kind()), refusal->subject());
  if (const auto* fault = dynamic_cast<const builder::TsvError*>(&error))
    return QStringLiteral("red %1 teksta: %2.")
        .arg(fault->line())
        .arg(filledIn(faultText(fault->kind()), fault->detail()));
  // The message bytes are decoded as UTF-8.
  return QString::fromStdString(error.what());
}

}  // namespace biblija
