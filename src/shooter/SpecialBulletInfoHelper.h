#pragma once
// Display names, descriptions and icons of the special bullets, for the screens that show them. The
// table is indexed by bullet index = kind value - 14, from Dynamite to Shuriken; the lightning bullet
// has no entry. Callers pass valid indices.
#include <array>
#include <string>

#include "board/BubbleType.h"

namespace hexpop {

class SpecialBulletInfoHelper {
public:
    /// The scene's table; set on creation, cleared when that table goes.
    static inline SpecialBulletInfoHelper* Instance = nullptr;
    static constexpr int kCount = 6;
    static constexpr int kFirstKind = 14;

    SpecialBulletInfoHelper();
    ~SpecialBulletInfoHelper();
    SpecialBulletInfoHelper(const SpecialBulletInfoHelper&) = delete;
    SpecialBulletInfoHelper& operator=(const SpecialBulletInfoHelper&) = delete;

    const std::string& GetName(int index) const { return bulletName[static_cast<std::size_t>(index)]; }
    const std::string& PackageDesc(int index) const { return packsDesc[static_cast<std::size_t>(index)]; }
    const std::string& GetAvatar(int index) const {
        return specialBulletAvatars[static_cast<std::size_t>(index)];
    }
    const std::string& GetAvatar(BubbleType type) const { return GetAvatar(GetIndex(type)); }
    static int GetIndex(BubbleType type) { return static_cast<int>(type) - kFirstKind; }
    static BubbleType GetBubbleType(int index) { return static_cast<BubbleType>(index + kFirstKind); }

    std::array<std::string, kCount> bulletName;
    std::array<std::string, kCount> packsDesc;
    /// Art keys of the icons.
    std::array<std::string, kCount> specialBulletAvatars;
};

}  // namespace hexpop
