#pragma once

// A folder of calculation files with the payments of 2025 for the year statement: payroll,
// direct to official bodies, direct to a person and infaq; a December 2024 calculation paid
// in January 2025; a December 2025 one with a payment dated in 2026; February twice, the
// copy saved last and holding one payment of the older file again; and a March file whose
// only payment cannot be read.
//
// The statement of 2025, worked by hand (amounts shown at two decimals):
//   2025-01-10  BAZNAS                Langsung      BZ-2501  300,000.00  (1)  desember-2024.nvt
//   2025-01-25  BAZNAS                Melalui gaji  -        250,000.00  (2)  januari.nvt
//   2025-01-31  LAZ Rumah Zakat       Langsung      RZ-77    150,000.01  (1)  januari.nvt
//   2025-02-05  Ustaz Ahmad           Langsung      -        120,000.00  (3)  februari.nvt
//   2025-02-14  LAZ Rumah Zakat       Langsung      RZ-78    150,000.01  (1)  februari
//   (salinan).nvt
//                                                   (also in februari.nvt: counted once)
//   2025-02-20  Panti Asuhan Harapan  Langsung      -         75,000.00  (3)  februari
//   (salinan).nvt 2025-02-25  BAZNAS                Melalui gaji  -        250,000.00  (2) februari
//   (salinan).nvt 2025-12-20  BAZNAS                Langsung      BZ-2512  200,000.00  (1)
//   desember.nvt
// Totals: (1) 300,000.00 + 150,000.01 + 150,000.01 + 200,000.00 = 800,000.02 (the amounts
// of 150,000.005 add up to 800,000.01 before they are shown); (2) 500,000.00; (3) 195,000.00.
// Four rows without a receipt number. Left out: 2024-12-28 (infaq of 2024) and 2026-01-08.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

inline constexpr int statementYear = 2025;

inline void writeStatementFixture(const std::filesystem::path& folder) {
    const auto payment = [](int n, const std::string& date, const std::string& amount,
                            const std::string& body, bool official, bool payroll,
                            const std::string& receipt, bool zakat) {
        const std::string key = std::to_string(n) + ".";
        return key + "Date=" + date + "\r\n" + key + "Amount=" + amount + "\r\n" + key +
               "Body=" + body + "\r\n" + key + "Official=" + (official ? "1" : "0") + "\r\n" + key +
               "Route=" + (payroll ? "Payroll" : "Direct") + "\r\n" + key + "Receipt=" + receipt +
               "\r\n" + key + "ReceiptDate=\r\n" + key + "Kind=" + (zakat ? "Zakat" : "Other") +
               "\r\n" + key + "Note=\r\n";
    };
    const auto calculation = [](const std::string& month, int year) {
        return "[Norvat]\r\nMonth=" + month + "\r\nYear=" + std::to_string(year) +
               "\r\nNetSalary=12000000\r\nZakatRate=2.5\r\n[Payments]\r\n";
    };
    const std::string sameInBoth =
        payment(1, "2025-02-14", "150000.005", "LAZ Rumah Zakat", true, false, "RZ-78", true);
    const std::vector<std::pair<std::string, std::string>> files = {
        {"desember-2024.nvt",
         calculation("Desember", 2024) +
             payment(1, "2025-01-10", "300000", "BAZNAS", true, false, "BZ-2501", true) +
             payment(2, "2024-12-28", "50000", "Masjid Al-Ikhlas", false, false, "", false)},
        {"januari.nvt",
         calculation("Januari", 2025) +
             payment(1, "2025-01-25", "250000", "BAZNAS", true, true, "", true) +
             payment(2, "2025-01-31", "150000.005", "LAZ Rumah Zakat", true, false, "RZ-77", true)},
        {"februari.nvt",
         calculation("Februari", 2025) + sameInBoth +
             payment(2, "2025-02-05", "120000", "Ustaz Ahmad", false, false, "", true)},
        {"februari (salinan).nvt",
         calculation("Februari", 2025) + sameInBoth +
             payment(2, "2025-02-20", "75000", "Panti Asuhan Harapan", true, false, "", false) +
             payment(3, "2025-02-25", "250000", "BAZNAS", false, true, "", true)},
        {"maret.nvt", calculation("Maret", 2025) + "1.Date=2025-03-05\r\n1.Amount=abc\r\n"},
        {"desember.nvt",
         calculation("Desember", 2025) +
             payment(1, "2026-01-08", "300000", "BAZNAS", true, false, "BZ-2601", true) +
             payment(2, "2025-12-20", "200000", "BAZNAS", true, false, "BZ-2512", true)},
    };
    for (const auto& [name, content] : files)
        std::ofstream(folder / name, std::ios::binary) << content;
    // The copy of February was saved a day after the first file: its payment counts. By name
    // it comes first, so a choice by name would take the other.
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(folder / "februari.nvt", now - std::chrono::hours(24));
    std::filesystem::last_write_time(folder / "februari (salinan).nvt", now);
}

} // namespace testing_support
