#pragma once
// The search's choices kept between runs in the program's settings: whether
// it is loose, and whether each word stands for all its forms.

namespace biblija {

bool savedLooseSearch();
void saveLooseSearch(bool loose);

bool savedFormsSearch();
void saveFormsSearch(bool forms);

}  // namespace biblija
