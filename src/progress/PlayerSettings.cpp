#include "progress/PlayerSettings.h"

#include <fstream>
#include <string>

#include "platform/Log.h"

namespace hexpop {

PlayerSettings& PlayerSettings::current() {
    static PlayerSettings settings;
    return settings;
}

void PlayerSettings::load(const std::filesystem::path& file) {
    file_ = file;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq);
        bool on = line.substr(eq + 1) == "1";
        if (key == "fullscreen") fullscreen = on;
        if (key == "colorblind") colorBlind = on;
    }
}

bool PlayerSettings::save() const {
    if (file_.empty()) return false;
    std::filesystem::path temporary = file_;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "fullscreen=" << (fullscreen ? 1 : 0) << "\ncolorblind=" << (colorBlind ? 1 : 0) << "\n";
        if (!out) {
            log::warning("cannot write the settings to " + temporary.string());
            return false;
        }
    }
    // Replaced in one step, so a crash mid-write never leaves half a file.
    std::error_code ec;
    std::filesystem::rename(temporary, file_, ec);
    if (ec) log::warning("cannot save the settings to " + file_.string() + ": " + ec.message());
    return !ec;
}

}  // namespace hexpop
