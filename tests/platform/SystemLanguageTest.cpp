/*
 * Checks that a locale name gives its lower-case language code, or nothing for "C" and "POSIX",
 * and that the system's own language has two letters.
 */
#include "platform/SystemLanguage.h"

#include <gtest/gtest.h>

namespace hexpop {
namespace {

TEST(SystemLanguage, TakesTheTwoLettersOfALocaleName) {
    const std::pair<const char*, const char*> table[] = {
        {"de_DE.UTF-8", "de"}, {"pt_BR", "pt"}, {"EN", "en"},    {"fr", "fr"}, {"C", ""},
        {"POSIX", ""},         {"", ""},        {"C.UTF-8", ""},
    };
    for (auto [locale, code] : table)
        EXPECT_EQ(LanguageOfLocale(locale), code) << locale;
    EXPECT_EQ(SystemLanguage().size(), 2u);
}

}  // namespace
}  // namespace hexpop
