/*
 * Loads the rating prompt's texts from an XML resource and falls back to built-in English.
 * ForLanguage picks the resource, LoadFromResources reads it, and Defaults steps in when it is
 * missing or too short.
 */
#include "services/XMLRate.h"

#include <pugixml.hpp>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace hexpop {
namespace {

constexpr std::size_t kTexts = 5;

}  // namespace

XMLRate XMLRate::Defaults() {
    return {
        {"I am a programmer working very hard to give you the best free application. Your review is worth "
         "more than all money. Please write a nice review in Google Play to encourage me to improve the app "
         "in next versions",
         "Rate me", "Dislike it", "No, thanks", "Rate me"}};
}

XMLRate XMLRate::LoadFromResources(const std::string& path) {
    const std::optional<std::string> text = Resources::shared().loadText(path);
    if (!text) return Defaults();
    pugi::xml_document doc;
    // A failed parse yields a null node, which has no children, so the count check below handles
    // it too.
    const pugi::xml_node root = doc.load_string(text->c_str()) ? doc.child("resources") : pugi::xml_node();
    XMLRate rate;
    for (pugi::xml_node item : root.children("string"))
        rate.Values.emplace_back(item.text().as_string());
    // The accessors index Values unchecked, so a shorter list must not get out.
    if (rate.Values.size() < kTexts) {
        log::warning("The rating texts " + path +
                     " are not five texts under <resources>; the defaults show.");
        return Defaults();
    }
    return rate;
}

XMLRate XMLRate::ForLanguage(const std::string& iso2) {
    const std::string localized = "RateGame/Languages/values-" + iso2 + "/strings";
    // For "de" the key is "RateGame/Languages/values-de/strings".
    if (!iso2.empty() && Resources::shared().pathFor(localized)) return LoadFromResources(localized);
    return LoadFromResources("RateGame/Languages/values/strings");
}

}  // namespace hexpop
