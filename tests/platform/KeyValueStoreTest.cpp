// What every store promises, run against both the SQLite store and the in-memory one.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>

#include "platform/MemoryStore.h"
#include "platform/SqliteStore.h"
#include "platform/TempFolder.h"

namespace hexpop {
namespace {

using Factory = std::function<std::unique_ptr<KeyValueStore>(const std::filesystem::path& folder)>;

// Pairs a label with the factory that builds the store under test. GoogleTest accepts only unique
// test names made of letters, digits and underscores, and the label is used as such a name below.
struct StoreKind {
    const char* name;
    Factory make;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoreKind. Without it a failure would print the parameter as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

class KeyValueStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    testing::TempFolder folder_;
    // Declared after folder_ because its initializer needs the path. Members are destroyed in
    // reverse order, so the store also goes before the folder that holds its file.
    std::unique_ptr<KeyValueStore> store_ = GetParam().make(folder_.path());
};

TEST_P(KeyValueStoreContract, MissingKeysReadAsTheDefaultAndZeroIsNotMissing) {
    KeyValueStore& s = *store_;
    EXPECT_FALSE(s.HasKey("currentlevel"));
    EXPECT_EQ(s.GetInt("currentlevel", 1), 1);
    EXPECT_EQ(s.GetInt("currentlevel"), 0);
    EXPECT_FLOAT_EQ(s.GetFloat("volume", 0.75f), 0.75f);

    // A stored zero has to win over the caller's default: after this, GetInt with default 1 gives
    // 0, not 1.
    s.SetInt("currentlevel", 0);
    s.SetFloat("volume", 0.0f);
    EXPECT_TRUE(s.HasKey("currentlevel"));
    EXPECT_EQ(s.GetInt("currentlevel", 1), 0);
    EXPECT_FLOAT_EQ(s.GetFloat("volume", 0.75f), 0.0f);
}

TEST_P(KeyValueStoreContract, ValuesConvertBetweenIntAndFloat) {
    struct Case {
        const char* what;
        std::function<void(KeyValueStore&)> write;
        int asInt;
        float asFloat;
    };
    const float nan = std::nanf("");
    // Each row writes "k", then names what both getters must return. For example, -2.6f reads as
    // the int -3 and still as the float -2.6, while 1e12f is beyond int and reads as INT_MAX. The
    // last two rows write twice, and the later type replaces the earlier one.
    const Case cases[] = {
        {"int", [](KeyValueStore& s) { s.SetInt("k", 7); }, 7, 7.0f},
        {"negative int", [](KeyValueStore& s) { s.SetInt("k", -12); }, -12, -12.0f},
        {"int min", [](KeyValueStore& s) { s.SetInt("k", INT_MIN); }, INT_MIN, static_cast<float>(INT_MIN)},
        {"float keeps its bits", [](KeyValueStore& s) { s.SetFloat("k", 0.1f); }, 0, 0.1f},
        {"float rounds to nearest", [](KeyValueStore& s) { s.SetFloat("k", 2.6f); }, 3, 2.6f},
        {"negative float rounds", [](KeyValueStore& s) { s.SetFloat("k", -2.6f); }, -3, -2.6f},
        {"half rounds away from zero", [](KeyValueStore& s) { s.SetFloat("k", 0.5f); }, 1, 0.5f},
        {"huge float clamps", [](KeyValueStore& s) { s.SetFloat("k", 1e12f); }, INT_MAX, 1e12f},
        {"huge negative clamps", [](KeyValueStore& s) { s.SetFloat("k", -1e12f); }, INT_MIN, -1e12f},
        {"NaN reads as default", [nan](KeyValueStore& s) { s.SetFloat("k", nan); }, 42, 4.5f},
        {"float then int",
         [](KeyValueStore& s) {
             s.SetFloat("k", 9.5f);
             s.SetInt("k", 2);
         },
         2, 2.0f},
        {"int then float",
         [](KeyValueStore& s) {
             s.SetInt("k", 2);
             s.SetFloat("k", 9.25f);
         },
         9, 9.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder and store per case, so a value left by an earlier row cannot satisfy this
        // one.
        testing::TempFolder folder;
        auto store = GetParam().make(folder.path());
        c.write(*store);
        EXPECT_EQ(store->GetInt("k", 42), c.asInt);
        EXPECT_FLOAT_EQ(store->GetFloat("k", 4.5f), c.asFloat);
        // The same reads are repeated after the flush, since writing out must not change the value
        // or its type.
        store->Flush();
        EXPECT_EQ(store->GetInt("k", 42), c.asInt);
        EXPECT_FLOAT_EQ(store->GetFloat("k", 4.5f), c.asFloat);
    }
}

TEST_P(KeyValueStoreContract, KeysAreTakenLiterally) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL inside "a\0b"; a plain literal would end at "a". Values are index
    // plus one, so merged keys show up: cutting that key to "a" would make its 7 read back as 8.
    const std::string keys[] = {
        "it's", "\"quoted\"", "x'); DROP TABLE entries; --", "", "Level", "level", "a\0b"s,
        "a",    "100%_done",  "niveau \xC3\xA9t\xC3\xA9",
    };
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i)
        store_->SetInt(keys[i], i + 1);
    store_->Flush();
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_TRUE(store_->HasKey(keys[i]));
        EXPECT_EQ(store_->GetInt(keys[i], -1), i + 1);
    }
    // A prefix of the stored "it's" must not match.
    EXPECT_FALSE(store_->HasKey("it"));
}

std::unique_ptr<KeyValueStore> makeSqlite(const std::filesystem::path& folder) {
    return SqliteStore::open(folder / "store.sqlite3");
}
std::unique_ptr<KeyValueStore> makeMemory(const std::filesystem::path&) {
    return std::make_unique<MemoryStore>();
}

INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreContract,
                         ::testing::Values(StoreKind{"Sqlite", makeSqlite}, StoreKind{"Memory", makeMemory}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexpop
