/*
 * Checks how the in-memory store counts flushes and unflushed writes, and what a simulated crash
 * rolls back.
 */
#include "platform/MemoryStore.h"

#include <gtest/gtest.h>

namespace hexpop {
namespace {

TEST(MemoryStore, CountsFlushesAndLosesOnlyUnflushedWritesInACrash) {
    MemoryStore store;
    store.SetInt("currentlevel", 4);
    store.SetFloat("volume", 0.5f);
    EXPECT_EQ(store.unflushedWrites(), 2);
    EXPECT_EQ(store.flushCount(), 0);

    store.Flush();
    EXPECT_EQ(store.flushCount(), 1);
    EXPECT_EQ(store.unflushedWrites(), 0);

    store.SetInt("currentlevel", 5);
    store.SetInt("coins", 10);
    EXPECT_EQ(store.GetInt("currentlevel"), 5);
    // The crash returns to the state at the last flush: level 5 goes back to 4, and "coins", never
    // flushed, disappears.
    store.simulateCrash();
    EXPECT_EQ(store.GetInt("currentlevel"), 4);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.unflushedWrites(), 0);
    EXPECT_EQ(store.flushCount(), 1);
}

}  // namespace
}  // namespace hexpop
