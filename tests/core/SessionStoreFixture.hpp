/*
 * Points the process-wide Preferences at each test's own folder and resets them afterwards, while
 * Store, StoredText and StoredJson write and read the one session entry directly, past the code
 * under test.
 */
#pragma once
// Stored preferences in a fresh temporary folder, fixed clocks, and a count
// of SessionReset, for tests of the player session's storage.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/AppConfigs.hpp"
#include "core/CipherSettings.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/TempFolder.hpp"
#include "support/FakeClocks.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {

class SessionStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Preferences::Instance().Load(temp.Path());
        CipherSettings::ResetActive();
        clock.fake.SetLocalNow(2024, 3, 5, 14, 30, 0);
    }
    // gtest calls this before the fixture's members are destroyed, so the reset happens while temp
    // still exists.
    void TearDown() override { platform::Preferences::Instance().Reset(); }

    static void Store(const std::string& text) {
        platform::Preferences::Instance().SetString(AppConfigs::SessionFilename, text);
    }
    static std::string StoredText() {
        return platform::Preferences::Instance().GetString(AppConfigs::SessionFilename);
    }
    static platform::json::JsonValue StoredJson() {
        std::optional<platform::json::JsonValue> value = platform::json::ParseJson(StoredText());
        // An ASSERT would need a void function, so unreadable text is recorded as a failure and an
        // empty JsonValue is returned.
        EXPECT_TRUE(value.has_value());
        return value.value_or(platform::json::JsonValue());
    }

    TempFolder temp;
    FakeClockScope clock;
    int resets = 0;
    // Declared after resets, so the counter it increments is initialised before it and outlives
    // it.
    platform::Subscription onReset = PlayerSessionStorage::SessionReset.Subscribe([this] { ++resets; });
};

}  // namespace pimo::test
