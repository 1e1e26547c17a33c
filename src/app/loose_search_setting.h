#pragma once
// Whether the search is loose, kept between runs in the program's settings.

namespace biblija {

bool savedLooseSearch();
void saveLooseSearch(bool loose);

}  // namespace biblija
