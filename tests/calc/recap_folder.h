#pragma once

// A test whose folder "recap" holds the recap fixture's files, the amounts written with "."
// as the decimal separator.

#include "tests/recap_fixture.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class RecapFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = temp.path("recap");
        std::filesystem::create_directory(folder);
        testing_support::writeRecapFixture(folder, ".");
    }

    TempFolder temp;
    std::string folder;
};
