#pragma once
// The help text of the information mode (Memo2).
#include <QString>

namespace biblija {

QString helpText();

}  // namespace biblija
