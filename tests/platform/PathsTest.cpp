/*
 * Checks how the assets and data folders are chosen from a flag, environment variables and default
 * places. Each test builds its candidates in a temporary folder and pins the variables with
 * ScopedEnv, so the result does not depend on the machine's own settings. Assets must already
 * exist, while a data folder is created on demand. A failed lookup converts to false and carries
 * an error text that names what was tried.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>

#include "platform/TempFolder.h"

namespace hexpop {
namespace {

namespace fs = std::filesystem;

/// Sets (or clears, for nullopt) an environment variable for one scope.
class ScopedEnv {
public:
    // Keeps the name as a bare pointer, so it must outlive the object; the calls here pass
    // literals. The old value is copied because changing the environment can invalidate what
    // getenv returned.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // A variable that was unset before is removed again, not set to empty, since the two are
        // different states.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Paths, AssetsComeFromTheFirstPlaceThatHasThem) {
    // The first four values index the places array below, so both must keep the same order. None
    // has no entry there and must not be used as an index.
    enum Place { Explicit, Env, NextToBinary, Share, None };
    struct Case {
        const char* what;
        std::vector<Place> present;
        Place expected;
    };
    // Each row removes the winner of the row before, so the next place in the order has to take
    // over.
    const Case cases[] = {
        {"--assets wins", {Explicit, Env, NextToBinary, Share}, Explicit},
        {"then HEXPOP_ASSETS", {Env, NextToBinary, Share}, Env},
        {"then next to the binary", {NextToBinary, Share}, NextToBinary},
        {"then the install prefix", {Share}, Share},
        {"then the source tree", {}, None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder dir;
        const fs::path places[] = {dir / "given", dir / "from-env", dir / "bin/assets",
                                   dir / "share/hexpop/assets"};
        // The binary's folder exists in every case, even where it holds no assets.
        fs::create_directories(dir / "bin");
        for (Place p : c.present)
            fs::create_directories(places[p]);
        auto has = [&](Place p) {
            return std::find(c.present.begin(), c.present.end(), p) != c.present.end();
        };
        // When the case does not use the variable it is cleared, otherwise a value from the
        // developer's shell would win over the later places.
        ScopedEnv env("HEXPOP_ASSETS", has(Env) ? std::optional(places[Env].string()) : std::nullopt);

        paths::Folder found =
            paths::assetsFolder(has(Explicit) ? places[Explicit].string() : "", dir / "bin");
        if (c.expected != None) {
            ASSERT_TRUE(found) << found.error;
            EXPECT_EQ(found.path, places[c.expected]);
        } else if (fs::is_directory(HEXPOP_SOURCE_ASSETS)) {
            ASSERT_TRUE(found) << found.error;
            EXPECT_EQ(found.path, fs::path(HEXPOP_SOURCE_ASSETS).lexically_normal());
        } else {
            EXPECT_FALSE(found);
            EXPECT_NE(found.error.find((dir / "share/hexpop/assets").string()), std::string::npos)
                << found.error;
        }
    }
}

TEST(Paths, AnAssetsFolderAskedForByNameMustExist) {
    testing::TempFolder dir;
    // A valid fallback exists on purpose: a wrong path given by flag or variable must fail and not
    // quietly use this one.
    fs::create_directories(dir / "bin/assets");
    const std::string missing = (dir / "missing").string();
    {
        ScopedEnv env("HEXPOP_ASSETS", std::nullopt);
        paths::Folder found = paths::assetsFolder(missing, dir / "bin");
        EXPECT_FALSE(found);
        EXPECT_NE(found.error.find(missing), std::string::npos) << found.error;
        EXPECT_NE(found.error.find("--assets"), std::string::npos) << found.error;
    }
    ScopedEnv env("HEXPOP_ASSETS", missing);
    paths::Folder found = paths::assetsFolder("", dir / "bin");
    EXPECT_FALSE(found);
    EXPECT_NE(found.error.find("HEXPOP_ASSETS"), std::string::npos) << found.error;
}

TEST(Paths, DataFolderComesFromTheFlagThenTheEnvironmentThenTheUsersDataFolderAndIsCreated) {
    testing::TempFolder dir;
    // Points the user's data folder into the temporary one, so the last step does not create
    // anything in the real home.
    ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").string());
    {
        ScopedEnv env("HEXPOP_DATA_DIR", (dir / "from-env").string());
        // The variable is set as well, which shows that the flag wins; the nested path shows that
        // missing parents are created too.
        paths::Folder flag = paths::dataFolder((dir / "flag/nested").string());
        ASSERT_TRUE(flag) << flag.error;
        EXPECT_EQ(flag.path, dir / "flag/nested");
        EXPECT_TRUE(fs::is_directory(flag.path));

        paths::Folder fromEnv = paths::dataFolder("");
        ASSERT_TRUE(fromEnv) << fromEnv.error;
        EXPECT_EQ(fromEnv.path, dir / "from-env");
        EXPECT_TRUE(fs::is_directory(fromEnv.path));
    }
    ScopedEnv env("HEXPOP_DATA_DIR", std::nullopt);
    paths::Folder user = paths::dataFolder("");
    ASSERT_TRUE(user) << user.error;
    EXPECT_EQ(user.path, dir / "xdg/hexpop/hexpop");
    EXPECT_TRUE(fs::is_directory(user.path));
}

TEST(Paths, ADataFolderThatCannotBeCreatedIsAnError) {
    testing::TempFolder dir;
    std::ofstream(dir / "a-file") << "x";
    // Two ways to fail: the path itself is a plain file, or its parent is one.
    for (const fs::path& bad : {dir / "a-file", dir / "a-file/data"}) {
        paths::Folder found = paths::dataFolder(bad.string());
        EXPECT_FALSE(found) << bad;
        EXPECT_NE(found.error.find(bad.string()), std::string::npos) << found.error;
    }
}

}  // namespace
}  // namespace hexpop
