#pragma once
// The outside addresses the home screen opens in the player's browser.
#include <string>

#include "board/Constants.h"

namespace hexpop::OutsideLinks {

inline constexpr char ApplicationId[] = "org.hexpop.HexPop";
/// The developer's page of other games.
inline constexpr char DeveloperPage[] = "https://hexpop.example/games";
/// The developer's social page.
inline constexpr char SocialPage[] = "https://hexpop.example/community";

/// The store's details page of this game.
inline std::string StorePage() {
    return std::string(Constants::StoreURL) + "/details?id=" + ApplicationId;
}

}  // namespace hexpop::OutsideLinks
