/*
 * Reduces locale names to a two-letter code and tries one source after another until a name yields
 * one.
 */
#include "platform/SystemLanguage.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

namespace hexpop {

std::string LanguageOfLocale(const std::string& locale) {
    if (locale.size() < 2 || !std::isalpha(static_cast<unsigned char>(locale[0])) ||
        !std::isalpha(static_cast<unsigned char>(locale[1])))
        return {};
    if (locale.size() > 2 && std::isalpha(static_cast<unsigned char>(locale[2]))) return {};  // "POSIX"
    std::string code;
    for (int i = 0; i < 2; ++i)
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i])));
    return code;
}

std::string SystemLanguage() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string code = locales[0].language ? LanguageOfLocale(locales[0].language) : std::string{};
        // `code` holds its own copy of the letters, so the list can be freed before it is used.
        SDL_free(locales);
        if (!code.empty()) return code;
    }
    // A value without a usable code does not end the search: LC_ALL=C with LANG=de_DE.UTF-8 and no
    // LC_MESSAGES gives "de".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            std::string code = LanguageOfLocale(value);
            if (!code.empty()) return code;
        }
    return "en";
}

}  // namespace hexpop
