#include "calc/files/file_text.h"

#include <gtest/gtest.h>

namespace {

TEST(FileText, BytesThatAreNotUtf8ReadAsLatin1AndAreWrittenAsTheyWere) {
    const struct {
        std::string bytes;
        QString text;
    } cases[] = {
        {"Maret", QStringLiteral("Maret")},
        {"M\xC3\xA4rz", QString::fromUtf8("M\xC3\xA4rz")}, // valid UTF-8
        {"M\xE4rz", QString::fromUtf8("M\xC3\xA4rz")},     // the same month in Latin-1
        {"\xC3", QString::fromUtf8("\xC3\x83")},           // a lone lead byte
        {"", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(norvat::textFromFileBytes(c.bytes), c.text);
        EXPECT_EQ(norvat::fileBytesForText(c.text, c.bytes), c.bytes);
    }
    // A changed text is written as UTF-8.
    EXPECT_EQ(norvat::fileBytesForText(QStringLiteral("M\u00E4rz!"), "M\xE4rz"), "M\xC3\xA4rz!");
}

} // namespace
