#pragma once
// The second Bible the reader shows beside the one the window reads: the
// reader's choice among the Bibles of the shelf, kept between runs.
#include <optional>

#include <QString>

#include "builder/shelf.h"
#include "library/side_by_side_page.h"

namespace biblija {

// The shelf id of the chosen Bible; empty for none.
QString savedSecondBible();
void saveSecondBible(const QString& id);

// The chosen Bible as the browser shows it beside the active one, its verses
// meeting the active one's through their numberings; nullopt when none is
// chosen, the chosen one is the active one, or it is no longer on the shelf.
std::optional<SecondBible> secondBibleOn(const builder::Shelf& shelf, const QString& id);

}  // namespace biblija
