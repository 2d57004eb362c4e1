/*
 * Converts the content of an XML element to an integer in two stages: ElementText gathers the
 * character data, then ParseInt accepts it only if the whole trimmed text is one number. Failure
 * at either stage gives an empty optional, so a caller can tell it from a stored 0.
 */
#include "levels/XmlValues.h"

#include <charconv>

namespace hexpop::xmlvalues {
namespace {

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    while (!text.empty() && isXmlSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isXmlSpace(text.back()))
        text.remove_suffix(1);
    // from_chars takes a minus sign but not a plus sign.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early means trailing characters: "12a" and "1.5" are refused, as is "+-5", whose
    // plus sign was kept. A value beyond the int range sets ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::string> ElementText(pugi::xml_node element) {
    std::string text;
    for (pugi::xml_node child : element.children()) {
        switch (child.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata:
                // Pieces are joined because a comment or CDATA section can split the text: 1, a
                // comment and 2 read as 12.
                text += child.value();
                break;
            case pugi::node_element:
                return std::nullopt;
            default:
                break;
        }
    }
    return text;
}

std::optional<int> ReadInt(pugi::xml_node element) {
    auto text = ElementText(element);
    if (!text) return std::nullopt;
    return ParseInt(*text);
}

}  // namespace hexpop::xmlvalues
