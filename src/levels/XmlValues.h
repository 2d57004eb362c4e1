#pragma once
// Reading integers out of level elements the way the level files store them: decimal, surrounding
// whitespace allowed, nothing else inside the element.
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace hexpop::xmlvalues {

/// The decimal 32-bit integer `text` holds, or nothing when it holds anything else.
std::optional<int> ParseInt(std::string_view text);

/// The character data of `element`, or nothing when it has child elements.
std::optional<std::string> ElementText(pugi::xml_node element);

/// The integer `element` holds, or nothing.
std::optional<int> ReadInt(pugi::xml_node element);

}  // namespace hexpop::xmlvalues
