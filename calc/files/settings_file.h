#pragma once

#include "calc/calendar/hijri_date.h"
#include "calc/files/profile_file.h"
#include "calc/text/colour_text.h"
#include "calc/text/locale_format.h"
#include "calc/zakat/calculation_record.h"
#include "calc/zakat/currency_amount.h"

#include <string>
#include <vector>

namespace norvat {

inline constexpr const char* settingsFileName = "Norvat.ini";
inline constexpr const char* settingsSection = "Norvat";

// "Norvat.ini" in the given folder (the program's own).
std::string settingsFilePath(const std::string& programDirectory);

// The section "Norvat" as read. The colours stay texts: each use converts them anew, and
// a bad text only fails where it is converted.
struct StoredSettings {
    CurrencyAmount goldPrice = 0; // "GoldPrice", default 0
    // "GoldWeight", default the weight a calculation starts with
    double goldWeight = static_cast<double>(CalculationRecord{}.goldWeight);
    std::string labelBg = "clSkyBlue";
    std::string fontCl = "clBlack";
};

// Missing, empty or unconvertible numbers give their defaults; missing colour keys give
// "clSkyBlue" and "clBlack" (an empty colour value stays empty, and fails when converted).
StoredSettings readSettings(const ProfileFile& file, const LocaleFormat& format);

// Writes the four keys in order: GoldPrice, GoldWeight, LabelBg, FontCl.
void writeSettings(ProfileFile& file, CurrencyAmount goldPrice, double goldWeight, Colour labelBg,
                   Colour fontCl, const LocaleFormat& format);

// "HijriCalendar": which Hijri calendar the program counts in, "Computed" or "Tabular".
// A missing or unknown value gives the computed one; names match without regard to case.
HijriCalendar readHijriCalendar(const ProfileFile& file);
void writeHijriCalendar(ProfileFile& file, HijriCalendar calendar);

// "Language": the interface language chosen in the options, never translated: "Auto" (the
// desktop's, the default), "id", "en" or "ms". Names match without regard to case; a
// missing or unknown value reads as "Auto". Applied at the next start.
inline constexpr const char* automaticLanguage = "Auto";
std::string readLanguageSetting(const ProfileFile& file);
void writeLanguageSetting(ProfileFile& file, const std::string& setting);

// "PaymentBodies": the bodies payments were last made to, newest first, offered while a
// payment's body is typed. Keys "Body1".."Body10"; empty keys are skipped.
inline constexpr const char* paymentBodiesSection = "PaymentBodies";
inline constexpr std::size_t rememberedPaymentBodies = 10;
std::vector<std::string> readPaymentBodies(const ProfileFile& file);
// Puts `body` first; the same body typed in other letter case (ASCII) moves up in its new
// spelling, the list keeps ten. Blank bodies and bodies with a line break are not kept.
void rememberPaymentBody(ProfileFile& file, const std::string& body);

} // namespace norvat
