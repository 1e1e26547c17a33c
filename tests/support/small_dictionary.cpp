#include "small_dictionary.h"

namespace biblija::testing {
namespace {

constexpr std::string_view kAff =
    "SET UTF-8\nFLAG num\n\n"
    "SFX 1 Y 5\nSFX 1 це це\nSFX 1 це ца\nSFX 1 це цу\nSFX 1 це цем\nSFX 1 це цима\n\n"
    "SFX 2 Y 6\nSFX 2 ћи ћи\nSFX 2 ћи дем\nSFX 2 ћи де\nSFX 2 ћи шао\nSFX 2 ћи доше\nSFX 2 ћи ђаху\n\n"
    "SFX 3 Y 5\nSFX 3 а а\nSFX 3 а е\nSFX 3 а и\nSFX 3 а у\nSFX 3 а ом\n\n"
    "SFX 4 Y 4\nSFX 4 0 а\nSFX 4 0 у\nSFX 4 0 ом\nSFX 4 х ше\n\n"
    "SFX 5 Y 4\nSFX 5 ити ити\nSFX 5 ити и\nSFX 5 ити е\nSFX 5 ити ио\n\n"
    "SFX 6 Y 4\nSFX 6 ти ти\nSFX 6 ти 0\nSFX 6 ти доше\nSFX 6 ти де\n\n"
    "SFX 7 Y 3\nSFX 7 0 а\nSFX 7 0 у\nSFX 7 0 и\n\n"
    "SFX 8 Y 3\nSFX 8 0 им\nSFX 8 0 их\nSFX 8 0 а\n\n"
    "SFX 9 Y 3\nSFX 9 ћи ћи\nSFX 9 ћи че\nSFX 9 ћи коше\n";
constexpr std::string_view kDic =
    "17\nдада/3\nсрце/1\nићи/2\nотићи/2\nвода/3\nдуша/3\nМира/3\nдух/4\nводити/5\nдати/6\nмир/7\nмладић/7\nчовјек/7\n"
    "његов/8\nрећи/9\nбити\nнов/8\n";

}  // namespace

std::filesystem::path writeSmallDictionary(const TempDir& dir, const std::filesystem::path& relative) {
  dir.write(relative / "sr_RS.aff", kAff);
  dir.write(relative / "sr_RS.dic", kDic);
  return dir.path() / relative;
}

}  // namespace biblija::testing
