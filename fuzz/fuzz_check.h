#pragma once
// A fuzz target's own assertion: it names what broke and aborts, so that
// libFuzzer keeps the input (and the corpus replay fails on it).
#include <cstdio>
#include <cstdlib>

namespace biblija {

inline void fuzzCheck(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

}  // namespace biblija
