#pragma once
// The player's language as the system reports it, for looking up texts in the player's language.
#include <string>

namespace hexpop {

/// A two-letter lower-case code ("en", "de"): the system's first preferred language, else the
/// locale variables (LC_ALL, LC_MESSAGES, LANG), else "en".
std::string SystemLanguage();

/// The two-letter code at the start of a locale name ("pt_BR.UTF-8" gives "pt"); empty when the name
/// does not start with two letters, and for the "C" and "POSIX" locales.
std::string LanguageOfLocale(const std::string& locale);

}  // namespace hexpop
