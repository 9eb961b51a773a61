// Where the connection settings come from, which base addresses are allowed, and
// `pimo --server URL`.
#include <gtest/gtest.h>

#include "app/CommandLine.hpp"
#include "net/NetTestWorld.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

// Checks the rules for base addresses first by themselves and then through the three ways an
// address gets in: the data file, settings given in code and the server option. Each way applies
// the same check, but a refused address from the file or from code becomes empty, while a refused
// option leaves the earlier one in force. The active settings are kept between reads, so the tests
// call ResetActive after changing the file. The option outlives that reset and has to be cleared
// separately.
TEST(ConnectionSettingsTest, OnlyHttpsOrPlainHttpToThisMachineIsABaseAddress) {
    struct Case {
        const char* url;
        std::optional<std::string> expected;
        const char* why;
    };
    // An accepted address comes back as written except for the added slash, so capitals in the
    // scheme stay. Ports run from 1 to 65535, which is why 0, 99999 and an empty port are refused
    // while 65535 passes. An expected nullopt stands for a refusal.
    const Case cases[] = {
        {"https://api.example.com/", "https://api.example.com/", "https to any host"},
        {"https://api.example.com/v2", "https://api.example.com/v2/", "a missing trailing slash is added"},
        {"HTTPS://api.example.com:8443/", "HTTPS://api.example.com:8443/", "scheme in any case, with a port"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/", "plain http to the loopback address"},
        {"http://localhost:9000", "http://localhost:9000/", "plain http to localhost"},
        {"http://[::1]:9000/", "http://[::1]:9000/", "plain http to the IPv6 loopback"},
        {"http://api.example.com/", std::nullopt, "plain http elsewhere would leave the exchange unverified"},
        {"http://127.0.0.1.example.com/", std::nullopt, "a host that only starts like the loopback"},
        {"https://user@api.example.com/", std::nullopt, "a user part"},
        {"https://api.example.com/?x=1", std::nullopt, "a query"},
        {"https://api.example.com/a b", std::nullopt, "a blank"},
        {"ftp://api.example.com/", std::nullopt, "another scheme"},
        {"https:///", std::nullopt, "no host"},
        {"http://127.0.0.1:99999/", std::nullopt, "a port out of range"},
        {"http://127.0.0.1:0/", std::nullopt, "port 0"},
        {"http://127.0.0.1:/", std::nullopt, "an empty port"},
        {"https://api.example.com:8x/", std::nullopt, "a port that is no number"},
        {"http://127.0.0.1:65535/", "http://127.0.0.1:65535/", "the highest port"},
        {"", std::nullopt, "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Compares two optionals, so a refusal must give no value at all and not an empty text.
        EXPECT_EQ(ConnectionSettings::NormalizeBaseAddress(c.url), c.expected);
    }
}

TEST(ConnectionSettingsTest, TheDataFolderFileReplacesTheBuiltInValuesAndARefusedAddressIsDropped) {
    NetEnvironment env;
    // Drops settings left from earlier use, so that Active() reads them again in this environment,
    // where no data file has been written yet.
    ConnectionSettings::ResetActive();
    EXPECT_EQ(ConnectionSettings::Active().serverURL, "https://api.pimo.ruvived.com/") << "the built-in resource";

    env.folder.Write(ConnectionSettings::kDataFileName,
                     R"({"tokenKey": "deployment-key", "devServerURL": "http://dev.example.com/"})");
    // Without this reset Active() would go on giving the settings read before the file was
    // written.
    ConnectionSettings::ResetActive();
    // The file is read by Active() and not by the reset, so the capture starts between the two and
    // catches the warning.
    LogCapture log;
    const ConnectionSettings& settings = ConnectionSettings::Active();
    EXPECT_EQ(settings.tokenKey, "deployment-key");
    EXPECT_EQ(settings.serverURL, "https://api.pimo.ruvived.com/") << "keys the file lacks keep the built-in value";
    EXPECT_EQ(settings.devServerURL, "") << "plain http to another machine is refused";
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "devServerURL \"http://dev.example.com/\" is refused"));
    // The token key may not turn up in any log line, while the refused address may be quoted in
    // full.
    for (const auto& line : log.lines) EXPECT_EQ(line.text.find("deployment-key"), std::string::npos);

    // The broken file is followed by a reset too; the key read from the good file must not linger.
    env.folder.Write(ConnectionSettings::kDataFileName, "{ not json");
    ConnectionSettings::ResetActive();
    EXPECT_EQ(ConnectionSettings::Active().tokenKey, "") << "an unreadable file is ignored";

    ConnectionSettings given;
    given.serverURL = "http://game.example.com/";
    given.devServerURL = "http://127.0.0.1:9000";
    // One address of each kind goes in: plain http to another host ends up empty, and the loopback
    // one gets its slash.
    ConnectionSettings::SetActive(given);
    EXPECT_EQ(ConnectionSettings::Active().serverURL, "") << "settings given in code are checked too";
    EXPECT_EQ(ConnectionSettings::Active().devServerURL, "http://127.0.0.1:9000/");
}

TEST(ConnectionSettingsTest, TheServerOptionReplacesBothBaseAddresses) {
    NetEnvironment env;
    std::string error;
    const auto line = app::ParseCommandLine({"--headless", "--server", "http://127.0.0.1:8080"}, error);
    ASSERT_TRUE(line.has_value()) << error;
    // The parser passes the address on as typed, without a slash; checking and completing it is
    // left to SetServerOverride.
    ASSERT_EQ(line->server, "http://127.0.0.1:8080");
    EXPECT_FALSE(app::ParseCommandLine({"--server"}, error).has_value());

    ConnectionSettings::ResetActive();
    // The return value says whether the address was accepted. One option fills both addresses, so
    // it does not matter which of the two a request uses.
    ASSERT_TRUE(ConnectionSettings::SetServerOverride(*line->server));
    EXPECT_EQ(ConnectionSettings::Active().serverURL, "http://127.0.0.1:8080/");
    EXPECT_EQ(ConnectionSettings::Active().devServerURL, "http://127.0.0.1:8080/");
    ConnectionSettings::ResetActive();
    EXPECT_EQ(ConnectionSettings::Active().serverURL, "http://127.0.0.1:8080/") << "kept when the settings are read again";

    LogCapture log;
    EXPECT_FALSE(ConnectionSettings::SetServerOverride("http://game.example.com/"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "is refused"));
    // The refused address does not wipe the one accepted earlier.
    EXPECT_EQ(ConnectionSettings::Active().serverURL, "http://127.0.0.1:8080/");
    // The override survives resets, so without this line later tests in the same process would
    // still get this address.
    ConnectionSettings::ClearServerOverride();
}

}  // namespace
}  // namespace pimo::test
