#pragma once
// The program's one setting: whether the search is loose. Kept between runs
// by QSettings in the user's settings of "Versokalmin" / "Versokalmin Biblije".

namespace biblija {

bool savedLooseSearch();
void saveLooseSearch(bool loose);

}  // namespace biblija
