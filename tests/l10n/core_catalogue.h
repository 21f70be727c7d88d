#pragma once

// The core's catalogue of one language, installed for as long as the object lives, with the
// language made the interface's as the program's start does. "id" installs none:
// Indonesian is the source language.

#include "calc/text/interface_language.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>

class CoreCatalogue {
public:
    explicit CoreCatalogue(const std::string& language) {
        norvat::setInterfaceLanguage(QString::fromStdString(language));
        if (language == "id")
            return;
        const QString path = QStringLiteral(":/translations/norvat_core_%1.qm")
                                 .arg(QString::fromStdString(language));
        if (!translator_.load(path) || !QCoreApplication::installTranslator(&translator_))
            ADD_FAILURE() << "cannot install " << path.toStdString();
    }
    ~CoreCatalogue() {
        QCoreApplication::removeTranslator(&translator_);
        norvat::setInterfaceLanguage(QString::fromLatin1(norvat::sourceLanguage));
    }
    CoreCatalogue(const CoreCatalogue&) = delete;
    CoreCatalogue& operator=(const CoreCatalogue&) = delete;

private:
    QTranslator translator_;
};

// The number of characters a UTF-8 text shows as.
inline std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The text from its `column`-th character on.
inline std::string fromColumn(const std::string& text, std::size_t column) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (seen++ == column)
            return text.substr(i);
    }
    return {};
}
