#pragma once
// Text resources shipped with the game, looked up by key ("Levels/Level12") under the assets folder.
#include <filesystem>
#include <optional>
#include <string>

namespace hexpop {

class Resources {
public:
    /// The process-wide loader used by the game; its root is the shipped assets folder.
    static Resources& shared();

    void setRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& root() const { return root_; }

    /// The text stored under `key` (tried as key.xml, key.txt, then key as it stands), or nothing.
    std::optional<std::string> loadText(const std::string& key) const;
    /// The file a key resolves to, or nothing when no such resource exists.
    std::optional<std::filesystem::path> pathFor(const std::string& key) const;

private:
    std::filesystem::path root_;
};

}  // namespace hexpop
