#include "calc/files/path_text.h"

#include <gtest/gtest.h>

#include <string>

using norvat::pathBytes;
using norvat::pathText;

namespace {

// Every path comes back as the bytes it was; UTF-8 reads as its characters, and only the
// bytes that are no part of well-formed UTF-8 are held otherwise.
TEST(PathText, EveryPathKeepsItsBytes) {
    const struct {
        std::string bytes;
        QString text;
    } cases[] = {
        {"/home/aminah/gaji-maret.nvt", "/home/aminah/gaji-maret.nvt"},
        {"/zakat/gaji-\xc3\xa9t\xc3\xa9 \xe6\xbc\xa2\xf0\x9f\x98\x80.nvt",
         QString::fromUtf8("/zakat/gaji-\u00e9t\u00e9 \u6f22\U0001F600.nvt")},
        // Latin-1 "été": each byte held alone.
        {"gaji-\xe9t\xe9.nvt",
         QStringLiteral("gaji-") + QChar(0xDCE9) + "t" + QChar(0xDCE9) + ".nvt"},
        // An overlong "/", an encoded surrogate, a cut sequence and a byte past U+10FFFF:
        // none is UTF-8, so none turns into a character.
        {"\xc0\xaf", QString(QChar(0xDCC0)) + QChar(0xDCAF)},
        {"\xed\xb2\x80", QString(QChar(0xDCED)) + QChar(0xDCB2) + QChar(0xDC80)},
        {"a\xe6\xbc", QStringLiteral("a") + QChar(0xDCE6) + QChar(0xDCBC)},
        {"\xf4\x90\x80\x80",
         QString(QChar(0xDCF4)) + QChar(0xDC90) + QChar(0xDC80) + QChar(0xDC80)},
        {"\xff", QString(QChar(0xDCFF))},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(pathText(c.bytes), c.text);
        EXPECT_EQ(pathBytes(pathText(c.bytes)), c.bytes);
    }
}

// A text typed or chosen in a dialog is plain UTF-8 on its way to the file system.
TEST(PathText, TextBecomesItsUtf8) {
    const QString typed = QString::fromUtf8("/zakat/\u00e9t\u00e9 \U0001F600.nvt");
    EXPECT_EQ(pathBytes(typed), typed.toStdString());
}

} // namespace
