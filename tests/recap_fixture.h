#pragma once

// A folder of calculation files for the yearly recap: the twelve months of 2025 (February
// below the nisab, March twice with the copy saved last, July's month in capitals, October without
// the gold weight and the rate), a month of 2024, a month text that is no month name, a folder and
// a file whose calculation overflows, both named like calculation files, a file without a year, and
// a file that is no calculation file.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

inline constexpr int recapYear = 2025;

struct RecapFixtureFile {
    const char* name;
    const char* keys; // "Key=value" lines, "\n"-separated
};

inline const std::vector<RecapFixtureFile>& recapFixtureFiles() {
    static const std::vector<RecapFixtureFile> files = {
        {"januari.nvt", "Month=Januari\nYear=2025\nNetSalary=12000000"},
        {"februari.nvt", "Month=Februari\nYear=2025\nNetSalary=5000000"},
        {"maret.nvt", "Month=Maret\nYear=2025\nNetSalary=12000000"},
        {"maret, \"bonus\".nvt", "Month=maret\nYear=2025\nNetSalary=8000000"},
        {"april.nvt",
         "Month=April\nYear=2025\nNetSalary=11000000\nFoods=1500000\nLiabilities=500000"},
        {"mei.nvt", "Month=Mei\nYear=2025\nNetSalary=12000000"},
        {"juni.nvt", "Month=Juni\nYear=2025\nNetSalary=12000000"},
        {"juli.nvt", "Month=JULI\nYear=2025\nNetSalary=12000000"},
        {"augustus.nvt", "Month=Augustus\nYear=2025\nNetSalary=12000000"},
        {"september.nvt", "Month=September\nYear=2025\nNetSalary=12000000"},
        {"oktober.nvt", "Month=Oktober\nYear=2025\nNetSalary=12000000\n-MinimumGoldWeight\n"
                        "-ZakatRate"},
        {"nopember.nvt", "Month=Nopember\nYear=2025\nNetSalary=12000000"},
        {"desember.nvt", "Month=Desember\nYear=2025\nNetSalary=12000000"},
        {"ramadhan.nvt", "Month=Ramadhan, 1446\nYear=2025\nNetSalary=20000000"},
        {"mei-2024.nvt", "Month=Mei\nYear=2024\nNetSalary=12000000"},
        {"overflow.nvt", "Month=Juni\nYear=2025\nNetSalary=1E39"},
        {"tanpa-tahun.nvt", "Month=Januari\nNetSalary=12000000"},
        {"catatan.txt", "Month=Januari\nYear=2025\nNetSalary=12000000"},
    };
    return files;
}

// Writes the fixture into `folder` as the window would have saved it: every key, in file
// order, with the gold price of 1,000,000 per gram, the weight of 85 grams, the rate of 2.5
// (in the locale's decimal form) and 0 for the other amounts, unless the file's own lines
// give the key or drop it with "-Key". Month and Year are written only where given.
inline void writeRecapFixture(const std::filesystem::path& folder,
                              const std::string& decimalSeparator) {
    const std::vector<std::pair<std::string, std::string>> defaults = {
        {"Month", ""},
        {"Year", ""},
        {"PureGoldPrice", "1000000"},
        {"MinimumGoldWeight", "85"},
        {"Foods", "0"},
        {"Clothings", "0"},
        {"Housing", "0"},
        {"Supports", "0"},
        {"Educations", "0"},
        {"Transportations", "0"},
        {"Medications", "0"},
        {"Telephone", "0"},
        {"Water", "0"},
        {"Gas", "0"},
        {"Electricity", "0"},
        {"CommunityServices", "0"},
        {"Others", "0"},
        {"Liabilities", "0"},
        {"NetSalary", "0"},
        {"OtherIncomes", "0"},
        {"ZakatRate", "2" + decimalSeparator + "5"},
    };
    for (const RecapFixtureFile& file : recapFixtureFiles()) {
        const std::string lines = std::string("\n") + file.keys + "\n";
        std::string content = "[Norvat]\r\n";
        for (const auto& [key, fallback] : defaults) {
            if (lines.find("\n-" + key + "\n") != std::string::npos)
                continue;
            const std::size_t given = lines.find("\n" + key + "=");
            if (given != std::string::npos) {
                const std::size_t start = given + 1;
                content += lines.substr(start, lines.find('\n', start) - start) + "\r\n";
            } else if (!fallback.empty()) {
                content += key + "=" + fallback + "\r\n";
            }
        }
        std::ofstream(folder / file.name, std::ios::binary) << content;
    }
    // The two files of March were saved a day apart, the copy last: the recap counts it.
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(folder / "maret.nvt", now - std::chrono::hours(24));
    std::filesystem::last_write_time(folder / "maret, \"bonus\".nvt", now);
    std::filesystem::create_directory(folder / "folder.nvt");
}

// The fixture's CSV for 2025 under an English-style locale: "," between fields, "." in
// the amounts; the file name with a comma and quotes is quoted, its quotes doubled, and so
// are October's keys not read and the note of the older March file. The month that is no
// month name gives no row, and the total counts March once, the newer file.
inline const char* expectedRecapCsvEnglish() {
    return "Bulan,File,Gaji bersih dan pendapatan bersih lainnya,Pengeluaran kebutuhan dasar,"
           "Hutang,Sisa pendapatan bersih,Nisab 1 bulan,Kewajiban zakat,Besarnya zakat,Kunci yang "
           "tidak terbaca,Catatan\r\n"
           "Januari,januari.nvt,12000000.00,0.00,0.00,12000000.00,7083333.50,Ya,300000.00,,\r\n"
           "Februari,februari.nvt,5000000.00,0.00,0.00,5000000.00,7083333.50,Tidak,125000.00,,"
           "\r\n"
           "maret,\"maret, \"\"bonus\"\".nvt\",8000000.00,0.00,0.00,8000000.00,7083333.50,Ya,"
           "200000.00,,Dihitung: file terbaru bulan ini\r\n"
           "Maret,maret.nvt,12000000.00,0.00,0.00,12000000.00,7083333.50,Ya,300000.00,,"
           "\"Duplikat, tidak dihitung; yang dihitung: maret, \"\"bonus\"\".nvt\"\r\n"
           "April,april.nvt,11000000.00,1500000.00,500000.00,9000000.00,7083333.50,Ya,"
           "225000.00,,\r\n"
           "Mei,mei.nvt,12000000.00,0.00,0.00,12000000.00,7083333.50,Ya,300000.00,,\r\n"
           "Juni,juni.nvt,12000000.00,0.00,0.00,12000000.00,7083333.50,Ya,300000.00,,\r\n"
           "JULI,juli.nvt,12000000.00,0.00,0.00,12000000.00,7083333.50,Ya,300000.00,,\r\n"
           "Augustus,augustus.nvt,12000000.00,0.00,0.00,12000000.00,7083333.50,Ya,300000.00,,"
           "\r\n"
           "September,september.nvt,12000000.00,0.00,0.00,12000000.00,7083333.50,Ya,"
           "300000.00,,\r\n"
           "Oktober,oktober.nvt,12000000.00,0.00,0.00,12000000.00,7833333.50,Ya,300000.00,"
           "\"MinimumGoldWeight, ZakatRate\",\r\n"
           "Nopember,nopember.nvt,12000000.00,0.00,0.00,12000000.00,7083333.50,Ya,300000.00,,"
           "\r\n"
           "Desember,desember.nvt,12000000.00,0.00,0.00,12000000.00,7083333.50,Ya,300000.00,,"
           "\r\n"
           "Jumlah,,,,,,,,3125000.00,,\r\n";
}

// ...and under an Indonesian-style one: ";" between fields, "," in the amounts; the note
// with a ";" is quoted there.
inline const char* expectedRecapCsvIndonesian() {
    return "Bulan;File;Gaji bersih dan pendapatan bersih lainnya;Pengeluaran kebutuhan dasar;"
           "Hutang;Sisa pendapatan bersih;Nisab 1 bulan;Kewajiban zakat;Besarnya zakat;Kunci yang "
           "tidak terbaca;Catatan\r\n"
           "Januari;januari.nvt;12000000,00;0,00;0,00;12000000,00;7083333,50;Ya;300000,00;;\r\n"
           "Februari;februari.nvt;5000000,00;0,00;0,00;5000000,00;7083333,50;Tidak;125000,00;;"
           "\r\n"
           "maret;\"maret, \"\"bonus\"\".nvt\";8000000,00;0,00;0,00;8000000,00;7083333,50;Ya;"
           "200000,00;;Dihitung: file terbaru bulan ini\r\n"
           "Maret;maret.nvt;12000000,00;0,00;0,00;12000000,00;7083333,50;Ya;300000,00;;"
           "\"Duplikat, tidak dihitung; yang dihitung: maret, \"\"bonus\"\".nvt\"\r\n"
           "April;april.nvt;11000000,00;1500000,00;500000,00;9000000,00;7083333,50;Ya;"
           "225000,00;;\r\n"
           "Mei;mei.nvt;12000000,00;0,00;0,00;12000000,00;7083333,50;Ya;300000,00;;\r\n"
           "Juni;juni.nvt;12000000,00;0,00;0,00;12000000,00;7083333,50;Ya;300000,00;;\r\n"
           "JULI;juli.nvt;12000000,00;0,00;0,00;12000000,00;7083333,50;Ya;300000,00;;\r\n"
           "Augustus;augustus.nvt;12000000,00;0,00;0,00;12000000,00;7083333,50;Ya;300000,00;;"
           "\r\n"
           "September;september.nvt;12000000,00;0,00;0,00;12000000,00;7083333,50;Ya;"
           "300000,00;;\r\n"
           "Oktober;oktober.nvt;12000000,00;0,00;0,00;12000000,00;7833333,50;Ya;300000,00;"
           "MinimumGoldWeight, ZakatRate;\r\n"
           "Nopember;nopember.nvt;12000000,00;0,00;0,00;12000000,00;7083333,50;Ya;300000,00;;"
           "\r\n"
           "Desember;desember.nvt;12000000,00;0,00;0,00;12000000,00;7083333,50;Ya;300000,00;;"
           "\r\n"
           "Jumlah;;;;;;;;3125000,00;;\r\n";
}

} // namespace testing_support
