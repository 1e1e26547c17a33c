#pragma once
// The repository addresses and folders the user typed and listed, the latest
// first, kept between runs so that the address box offers them again.
#include <QString>
#include <QStringList>

namespace biblija {

inline constexpr int kTypedRepositoriesKept = 5;

QStringList typedRepositories();
// Puts the repository first, dropping the oldest beyond the number kept.
void rememberTypedRepository(const QString& repository);

}  // namespace biblija
