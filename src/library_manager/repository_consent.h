#pragma once
// Whether the user agreed that the program connects to SWORD repositories on
// the internet. SWORD asks every program to get this consent before its first
// connection; it is asked once and kept in the program's settings.

namespace biblija {

bool savedRepositoryConsent();
void saveRepositoryConsent();

}  // namespace biblija
