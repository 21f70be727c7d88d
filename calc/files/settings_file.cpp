/*
 * Translates between the text keys of a ProfileFile and typed settings: gold price and weight,
 * colours, Hijri calendar, language and the recent payment bodies. Each key is read by itself, and
 * an unusable number, calendar or language gives its default without disturbing the others. The
 * language passes through one table of known spellings both when read and when written, and
 * remembering a payment body first reads the stored list back. No state is kept here: everything
 * goes through the file object the caller hands in.
 */
#include "calc/files/settings_file.h"

#include "calc/files/calculation_file.h"
#include "calc/text/ascii_case.h"
#include "calc/text/number_text.h"

#include <array>
#include <cmath>

namespace norvat {
namespace {

// The key's number, when the key is there, not empty and converts.
constexpr const char* hijriCalendarKey = "HijriCalendar";
constexpr const char* computedHijriCalendar = "Computed";
constexpr const char* tabularHijriCalendar = "Tabular";
constexpr const char* languageKey = "Language";
constexpr std::array<const char*, 4> languageSettings = {automaticLanguage, "id", "en", "ms"};

// The setting as it is spelled here, or nullptr when it is none of them.
const char* knownLanguageSetting(std::string_view text) {
    // The result points to the table's own constant, not into the text, so "EN" in the file comes
    // back as "en".
    for (const char* setting : languageSettings)
        if (equalIgnoringAsciiCase(text, setting))
            return setting;
    return nullptr;
}

std::optional<long double> readNumberKey(const ProfileFile& file, const char* key,
                                         const LocaleFormat& format) {
    const std::optional<std::string> text = file.value(settingsSection, key);
    if (!text || text->empty())
        return std::nullopt;
    return readStoredNumber(*text, format);
}

std::string paymentBodyKey(std::size_t number) {
    return "Body" + std::to_string(number);
}

} // namespace

std::string settingsFilePath(const std::string& programDirectory) {
    return programDirectory + "/" + settingsFileName;
}

StoredSettings readSettings(const ProfileFile& file, const LocaleFormat& format) {
    StoredSettings settings;
    if (const auto price = readNumberKey(file, "GoldPrice", format)) {
        // A text can convert and still not be an amount currencyFromValue accepts; the default
        // price stays then too.
        if (const auto amount = currencyFromValue(*price))
            settings.goldPrice = *amount;
    }
    // A weight beyond the range of a double is as unusable as one that does not convert.
    if (const auto weight = readNumberKey(file, "GoldWeight", format)) {
        if (std::isfinite(static_cast<double>(*weight)))
            settings.goldWeight = static_cast<double>(*weight);
    }
    settings.labelBg = file.readString(settingsSection, "LabelBg", settings.labelBg);
    settings.fontCl = file.readString(settingsSection, "FontCl", settings.fontCl);
    return settings;
}

void writeSettings(ProfileFile& file, CurrencyAmount goldPrice, double goldWeight, Colour labelBg,
                   Colour fontCl, const LocaleFormat& format) {
    file.writeString(settingsSection, "GoldPrice", amountText(goldPrice, format));
    // A weight that is not finite is not written at all, so the key keeps whatever it held before.
    if (std::isfinite(goldWeight))
        file.writeString(settingsSection, "GoldWeight", numberText(goldWeight, format));
    file.writeString(settingsSection, "LabelBg", colourToText(labelBg));
    file.writeString(settingsSection, "FontCl", colourToText(fontCl));
}

HijriCalendar readHijriCalendar(const ProfileFile& file) {
    const std::optional<std::string> text = file.value(settingsSection, hijriCalendarKey);
    return text && equalIgnoringAsciiCase(*text, tabularHijriCalendar) ? HijriCalendar::Tabular
                                                                       : HijriCalendar::Computed;
}

void writeHijriCalendar(ProfileFile& file, HijriCalendar calendar) {
    file.writeString(settingsSection, hijriCalendarKey,
                     calendar == HijriCalendar::Tabular ? tabularHijriCalendar
                                                        : computedHijriCalendar);
}

std::string readLanguageSetting(const ProfileFile& file) {
    const std::optional<std::string> text = file.value(settingsSection, languageKey);
    const char* setting = text ? knownLanguageSetting(*text) : nullptr;
    return setting != nullptr ? setting : automaticLanguage;
}

void writeLanguageSetting(ProfileFile& file, const std::string& setting) {
    // "MS" is stored as "ms" and "fr" as "Auto", so the key gets no spelling from outside the
    // table.
    const char* known = knownLanguageSetting(setting);
    file.writeString(settingsSection, languageKey, known != nullptr ? known : automaticLanguage);
}

std::vector<std::string> readPaymentBodies(const ProfileFile& file) {
    std::vector<std::string> bodies;
    for (std::size_t number = 1; number <= rememberedPaymentBodies; ++number) {
        std::string body = file.readString(paymentBodiesSection, paymentBodyKey(number), "");
        // Gaps close up: with only Body1 and Body3 filled the result has two entries, so a place
        // in it is not a key number.
        if (!body.empty())
            bodies.push_back(std::move(body));
    }
    return bodies;
}

void rememberPaymentBody(ProfileFile& file, const std::string& body) {
    const bool blank = body.find_first_not_of(" \t") == std::string::npos;
    if (blank || body.find_first_of("\r\n") != std::string::npos)
        return;
    std::vector<std::string> bodies{body};
    // Older bodies keep their order behind the new one: A, B, C with "b" remembered becomes b, A,
    // C. With ten others stored, the last drops out.
    for (std::string& kept : readPaymentBodies(file))
        if (!equalIgnoringAsciiCase(kept, body) && bodies.size() < rememberedPaymentBodies)
            bodies.push_back(std::move(kept));
    // All ten keys are settled anew. If Body1 and Body4 held A and B, remembering C writes C, A, B
    // to the first three; without the deletion Body4 would bring B back a second time.
    for (std::size_t number = 1; number <= rememberedPaymentBodies; ++number) {
        if (number <= bodies.size())
            file.writeString(paymentBodiesSection, paymentBodyKey(number), bodies[number - 1]);
        else
            file.deleteKey(paymentBodiesSection, paymentBodyKey(number));
    }
}

} // namespace norvat
