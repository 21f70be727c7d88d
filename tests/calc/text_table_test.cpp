#include "calc/report/text_table.h"

#include <gtest/gtest.h>

using namespace norvat;

namespace {

// Columns as wide as their widest cell in terminal columns (a wide character takes two),
// amounts to the right, and no line ending in blanks when its last cells are empty.
TEST(TextTable, AlignsTheColumnsAndEndsNoLineInBlanks) {
    const std::vector<std::string> lines =
        textTable({{"Nama", Align::Left}, {"Jumlah", Align::Right}, {"Catatan", Align::Left}},
                  {{"\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89", "$1.00", ""},
                   {"ab", "$12,345.00", "dihitung sekali"}});
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Nama        Jumlah  Catatan",
                         "------  ----------  ---------------",
                         "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89       $1.00",
                         "ab      $12,345.00  dihitung sekali",
                     }));
}

} // namespace
