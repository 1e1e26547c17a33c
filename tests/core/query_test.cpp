#include <gtest/gtest.h>

#include "library/cp1251.h"
#include "search/query.h"

namespace biblija {
namespace {

std::string cp(const char* utf8) { return utf8ToCp1251(utf8).value(); }

struct Case {
  Query query;
  const char* line;
  bool matches;
};

TEST(Match, FieldGroupsCombineAsTheRuleSays) {
  const char* line = "<p><a name=3></a>3. И рече Бог: нека буде свјетлост.</p>";
  const Case cases[] = {
      {{.edit4 = cp("тама")}, line, true},                         // only must-not: all else matches
      {{.edit4 = cp("Бог")}, line, false},
      {{.edit1 = cp("рече")}, line, true},                          // only may: must occur
      {{.edit1 = cp("тама")}, line, false},                         // empty Edit2 does not help
      {{.edit1 = cp("тама"), .edit2 = cp("Бог"), .edit3 = cp("нека")}, line, true},
      {{.edit1 = cp("тама"), .edit2 = cp("земља")}, line, false},
      {{.edit3 = cp("Бог"), .edit31 = cp("вода")}, line, false},    // both must fields count
      {{.edit4 = cp("тама"), .edit41 = cp("буде")}, line, false},   // either must-not excludes
      {{.edit3 = cp("бог")}, line, false},                          // case counts
      {{.edit3 = cp("нека буде")}, line, true},                     // exact run of words
      {{.edit3 = cp("буде нека")}, line, false},
      {{.edit3 = cp("Бог ")}, line, false},                         // blanks are part of a field
      {{.edit3 = "a"}, line, true},                                 // markup is in the haystack
      {{.edit4 = "<p><a "}, line, false},
      {{.edit1 = "3"}, line, true},                                 // digits of the anchor
      {{.edit3 = " "}, line, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matches(c.query, cp(c.line)), c.matches)
        << cp1251ToUtf8(c.query.edit1) << "|" << cp1251ToUtf8(c.query.edit2) << "|"
        << cp1251ToUtf8(c.query.edit3) << "|" << cp1251ToUtf8(c.query.edit31) << "|"
        << cp1251ToUtf8(c.query.edit4) << "|" << cp1251ToUtf8(c.query.edit41);
  }
}

// Each field alone, found and not found: a must or may field keeps exactly
// the lines that hold it, a must-not field exactly the others.
TEST(Match, EachFieldAloneFoundAndNotFound) {
  const std::string line = cp("<p><a name=3></a>3. И рече Бог: нека буде свјетлост.</p>");
  struct Field {
    std::string Query::*member;
    bool keepsWhatHoldsIt;
  };
  const Field fields[] = {{&Query::edit1, true},  {&Query::edit2, true},   {&Query::edit3, true},
                          {&Query::edit31, true}, {&Query::edit4, false}, {&Query::edit41, false}};
  for (const Field& field : fields) {
    for (const bool found : {true, false}) {
      Query query;
      query.*field.member = cp(found ? "Бог" : "тама");
      EXPECT_EQ(matches(query, line), found == field.keepsWhatHoldsIt)
          << &field - fields << (found ? " found" : " not found");
    }
  }
}

// The may group: either field may be the empty one.
TEST(Match, MayFieldsMixedWithTheOthers) {
  const std::string line = cp("<p><a name=3></a>3. И рече Бог: нека буде свјетлост.</p>");
  const Case cases[] = {
      {{.edit2 = cp("Бог"), .edit3 = cp("нека")}, "", true},
      {{.edit2 = cp("тама"), .edit3 = cp("нека")}, "", false},
      {{.edit2 = cp("Бог"), .edit31 = cp("тама")}, "", false},
      {{.edit1 = cp("Бог"), .edit2 = cp("тама"), .edit41 = cp("буде")}, "", false},
      {{.edit1 = cp("тама"), .edit2 = cp("Бог"), .edit4 = cp("вода"), .edit41 = cp("земља")}, "", true},
      {{.edit2 = cp("тама"), .edit4 = cp("вода")}, "", false},
      {{.edit31 = cp("Бог"), .edit41 = cp("вода")}, "", true},
      {{.edit4 = cp("вода"), .edit31 = cp("тама")}, "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(matches(c.query, line), c.matches) << &c - cases;
}

TEST(Match, FieldsTheLibraryCannotHoldOccurNowhere) {
  EXPECT_EQ(fieldFromUtf8("љубав"), cp("љубав"));
  EXPECT_EQ(fieldFromUtf8("Cæsar"), std::string(1, '\0'));
  EXPECT_FALSE(matches(Query{.edit3 = fieldFromUtf8("Cæsar")}, "<p><a name=1></a>1. Cæsar</p>"));
}

TEST(Match, AllEmpty) {
  EXPECT_TRUE(Query{}.allEmpty());
  EXPECT_FALSE(Query{.edit41 = " "}.allEmpty());  // a blank is not empty
}

}  // namespace
}  // namespace biblija
