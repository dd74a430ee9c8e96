#include <gtest/gtest.h>

#include <string_view>

#include "scheduler/task_form.h"

namespace zevo {
namespace {

// The +/- buttons step one part of whatever the box holds; a hand-typed time is kept around it.
TEST(TaskForm, TimePartsAreReadAndReplacedInTheBoxText) {
  struct Case {
    std::string_view time;
    TimePart part;
    int value;  // what the part reads
    int next;   // what it is set to
    std::string_view after;
  };
  for (const Case& c : {
           Case{"08:05", TimePart::Hour, 8, 9, "09:05"},
           Case{"08:05", TimePart::Minute, 5, 59, "08:59"},
           Case{"9:30", TimePart::Hour, 9, 10, "10:30"},
           Case{"23:59", TimePart::Minute, 59, 0, "23:00"},
           Case{"ab:cd", TimePart::Hour, 0, 1, "01:cd"},
           Case{"", TimePart::Minute, 0, 7, "07"},
       }) {
    EXPECT_EQ(TimePartValue(c.time, c.part), c.value) << c.time;
    EXPECT_EQ(WithTimePart(c.time, c.part, c.next), c.after) << c.time;
  }
}

TEST(TaskForm, DecimalMathsHasNoLengthLimit) {
  EXPECT_EQ(MultiplyDecimal("0012", 60), "720");
  EXPECT_EQ(MultiplyDecimal("99999999999999999999", 86400), "8639999999999999999913600");
  EXPECT_EQ(AddDecimal("999", "1"), "1000");
  EXPECT_EQ(AddDecimal("0", "0"), "0");
  EXPECT_EQ(LeadingDigits("  0042abc"), "42");
  EXPECT_EQ(LeadingNumber(" -8:"), -8);
}

}  // namespace
}  // namespace zevo
