#include <gtest/gtest.h>

#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/crypto/TextBytes.hpp"
#include "platform/text/Utf8.hpp"

namespace pimo::platform {
namespace {

TEST(Base64Test, EncodesAndDecodesTheRfc4648Vectors) {
    struct Case {
        const char* plain;
        const char* standard;
        const char* url;
    };
    const Case cases[] = {
        {"", "", ""},
        {"f", "Zg==", "Zg"},
        {"fo", "Zm8=", "Zm8"},
        {"foo", "Zm9v", "Zm9v"},
        {"foob", "Zm9vYg==", "Zm9vYg"},
        {"fooba", "Zm9vYmE=", "Zm9vYmE"},
        {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(Base64::Encode(std::string_view(c.plain)), c.standard);
        EXPECT_EQ(Base64::EncodeUrl(std::string_view(c.plain)), c.url);
        EXPECT_EQ(Base64::Decode(c.standard), TextBytes::ToBytes(c.plain));
        EXPECT_EQ(Base64::DecodeUrl(c.url), TextBytes::ToBytes(c.plain));
    }
}

TEST(Base64Test, UsesPlusAndSlashWhereTheUrlFormUsesMinusAndUnderscore) {
    const Bytes bytes{0xFB, 0xFF, 0xBF};
    EXPECT_EQ(Base64::Encode(bytes), "+/+/");
    EXPECT_EQ(Base64::EncodeUrl(bytes), "-_-_");
    EXPECT_EQ(Base64::Decode("+/+/"), bytes);
    EXPECT_EQ(Base64::DecodeUrl("-_-_"), bytes);
}

TEST(Base64Test, RoundTripsEveryByteValue) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
    EXPECT_EQ(Base64::DecodeUrl(Base64::EncodeUrl(all)), all);
}

TEST(Base64Test, RefusesMalformedStandardText) {
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"Zg", "padding missing"},
        {"Zg=", "length not a multiple of four"},
        {"Zg===", "too much padding"},
        {"Z===", "three padding characters"},
        {"====", "padding only"},
        {"Zg=A", "padding in the middle"},
        {"Zg==Zm9v", "data after padding"},
        {"Zm9v\n", "line break"},
        {"Zm 9v", "blank"},
        {"Zm9-", "URL-safe character"},
        {"Zh==", "non-zero spare bits"},
        {"Zm9=", "non-zero spare bits before one pad"},
        {"Zm9v*A==", "foreign character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(Base64::Decode(c.text).has_value()) << c.text;
    }
}

TEST(Base64Test, RefusesMalformedUrlText) {
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"Zg==", "padding"},
        {"Z", "single symbol"},
        {"Zm9vY", "one symbol over a group"},
        {"Zm9+", "standard-only character"},
        {"Zm9/", "standard-only character"},
        {"Zh", "non-zero spare bits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(Base64::DecodeUrl(c.text).has_value()) << c.text;
    }
}

TEST(HexTest, WritesLowerCaseAndReadsEitherCase) {
    const Bytes bytes{0x00, 0x0F, 0xA5, 0xFF};
    EXPECT_EQ(Hex::Encode(bytes), "000fa5ff");
    EXPECT_EQ(Hex::Decode("000FA5ff"), bytes);
    EXPECT_FALSE(Hex::Decode("abc").has_value());
    EXPECT_FALSE(Hex::Decode("zz").has_value());
}

TEST(Utf8Test, TellsWellFormedTextFromMalformedBytes) {
    struct Case {
        const char* text;
        bool valid;
        const char* why;
    };
    const Case cases[] = {
        {"plain ascii", true, "ASCII"},
        {"\xC3\xA9t\xC3\xA9", true, "two-byte letters"},
        {"\xED\x95\x9C\xEA\xB8\x80", true, "Hangul, three bytes each"},
        {"\xF0\x9F\x98\x80", true, "four-byte emoji"},
        {"\x80", false, "lone continuation byte"},
        {"\xC3", false, "sequence cut short"},
        {"\xE2\x82", false, "three-byte sequence cut short"},
        {"\xC0\xAF", false, "overlong slash"},
        {"\xED\xA0\x80", false, "surrogate half"},
        {"\xF4\x90\x80\x80", false, "above U+10FFFF"},
        {"\xFF", false, "never a lead byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid);
    }
}

TEST(Utf8Test, KeepsBytesUnchangedBothWays) {
    const std::string text = "\xED\x95\x9C x";
    const Bytes bytes = TextBytes::ToBytes(text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(TextBytes::ToString(bytes), text);
}

}  // namespace
}  // namespace pimo::platform
