#pragma once
// The second Bible the reader shows beside the one the window reads: the
// reader's choice among the Bibles of the shelf, kept between runs.
#include <optional>

#include <QString>

#include "builder/shelf.h"
#include "library/side_by_side_page.h"

namespace biblija {

// The chosen Bible's entry on the shelf; nullopt for none. The choice is
// kept as the entry's id with its source and date: once the entry is gone,
// or its id names a Bible built since (the shelf reuses the id of one
// removed), the choice is forgotten, so that no other Bible takes its place.
std::optional<builder::ShelfEntry> chosenSecondBible(const builder::Shelf& shelf);
// Keeps the choice; nullopt for none.
void saveSecondBible(const std::optional<builder::ShelfEntry>& entry);

// The chosen Bible as the browser shows it beside the active one, its verses
// meeting the active one's through their numberings; nullopt when none is
// chosen or the chosen one is the active one.
std::optional<SecondBible> secondBibleOn(const builder::Shelf& shelf);

}  // namespace biblija
