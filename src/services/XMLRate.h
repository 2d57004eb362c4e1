#pragma once
// The rating prompt's texts in the player's language: the message, the title (also the rate
// button's label), the dislike and no-thanks labels, and a second rate label.
#include <string>
#include <vector>

namespace hexpop {

struct XMLRate {
    std::vector<std::string> Values;

    /// The texts under a resource key, or the built-in English texts when there is none or it is
    /// not a document of five texts under "resources".
    static XMLRate LoadFromResources(const std::string& path);
    /// The resource for a two-letter language code, falling back to the language-neutral one.
    static XMLRate ForLanguage(const std::string& iso2);
    static XMLRate Defaults();

    const std::string& message() const { return Values[0]; }
    const std::string& title() const { return Values[1]; }
    const std::string& dislike() const { return Values[2]; }
    const std::string& noThanks() const { return Values[3]; }
};

}  // namespace hexpop
