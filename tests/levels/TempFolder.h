/*
 * Gives tests a folder of their own to write into and the paths of the stored fixture files. A
 * TempFolder object owns its folder: the constructor creates it and the destructor deletes it, so
 * paths taken from it are good only while the object lives.
 */
#pragma once
// A fresh folder under the system temp folder, removed with everything in it at the end of a test.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace hexpop::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        // A random number in the name keeps folders of different tests from colliding.
        path_ = std::filesystem::temp_directory_path() / ("hexpop-levels-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // The overload with an error code reports a failure there and does not throw it out of the
        // destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time, and while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path write(const std::string& name, std::string_view text) const {
        std::filesystem::path file = path_ / name;
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the path is returned. Folders within the name must already exist, as a stream does not
        // create them.
        std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
        return file;
    }

private:
    std::filesystem::path path_;
};

inline std::string fixture(const std::string& relative) {
    // An empty argument gives the fixtures folder itself.
    return std::string(HEXPOP_TEST_FIXTURES) + "/levels/fixtures/" + relative;
}

}  // namespace hexpop::testing
