#include "platform/render/StretchedSvg.h"

#include <cmath>
#include <cstdlib>

namespace hexpop {
namespace {

/// Where the value of `name="..."` starts and ends within [from, to), if it is there.
bool findAttribute(const std::string& s, std::size_t from, std::size_t to, const std::string& name,
                   std::size_t& begin, std::size_t& end) {
    for (std::size_t at = s.find(name + "=\"", from); at != std::string::npos && at < to;
         at = s.find(name + "=\"", at + 1)) {
        // A whole attribute name, not the end of another ("stroke-width").
        const char before = at > 0 ? s[at - 1] : ' ';
        if (before != ' ' && before != '\n' && before != '\t' && before != '\r') continue;
        begin = at + name.size() + 2;
        end = s.find('"', begin);
        return end != std::string::npos && end < to;
    }
    return false;
}

}  // namespace

std::optional<std::string> stretchedSvg(const std::string& svg, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const std::size_t root = svg.find("<svg");
    if (root == std::string::npos) return std::nullopt;
    const std::size_t close = svg.find('>', root);
    if (close == std::string::npos) return std::nullopt;
    std::size_t wb = 0, we = 0, hb = 0, he = 0, vb = 0, ve = 0;
    if (!findAttribute(svg, root, close, "width", wb, we) ||
        !findAttribute(svg, root, close, "height", hb, he) ||
        !findAttribute(svg, root, close, "viewBox", vb, ve))
        return std::nullopt;
    std::size_t pb = 0, pe = 0;
    if (findAttribute(svg, root, close, "preserveAspectRatio", pb, pe)) return std::nullopt;
    const double ownWidth = std::strtod(svg.c_str() + wb, nullptr),
                 ownHeight = std::strtod(svg.c_str() + hb, nullptr);
    if (!(ownWidth > 0) || !(ownHeight > 0)) return std::nullopt;
    // Kept in shape, the raster would be this wide at the wanted height.
    if (std::abs(ownWidth * height / ownHeight - width) <= 1) return std::nullopt;
    std::string out = svg;
    // From the back, so the earlier positions stay right.
    const bool widthFirst = wb < hb;
    const std::size_t lateB = widthFirst ? hb : wb, lateE = widthFirst ? he : we;
    const std::size_t earlyB = widthFirst ? wb : hb, earlyE = widthFirst ? we : he;
    const std::string late = std::to_string(widthFirst ? height : width);
    const std::string early = std::to_string(widthFirst ? width : height);
    out.insert(close > root && svg[close - 1] == '/' ? close - 1 : close, " preserveAspectRatio=\"none\"");
    out.replace(lateB, lateE - lateB, late);
    out.replace(earlyB, earlyE - earlyB, early);
    return out;
}

}  // namespace hexpop
