/*
 * Checks how form fields become URL-encoded text: first the escaping of single strings, each
 * decoded again by the loopback server's decoder, then whole forms built by chained Add calls and
 * joined by Encode.
 */
#include <gtest/gtest.h>

#include "platform/web/WebForm.hpp"
#include "support/Loopback.hpp"

namespace pimo::platform {
namespace {

TEST(WebFormTest, EscapesEverythingButUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* escaped;
        const char* why;
    };
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~", "unreserved characters stay"},
        {"a+b", "a%2Bb", "a plus is not a blank"},
        {"a/b=c", "a%2Fb%3Dc", "slash and equals"},
        {"a b&c", "a%20b%26c", "blank and ampersand"},
        {"ab+/c==.n", "ab%2B%2Fc%3D%3D.n", "Base64 text"},
        {"\xC3\xA9", "%C3%A9", "UTF-8 bytes one by one"},
        {"%", "%25", "a percent sign"},
        {"", "", "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(WebForm::Escape(c.text), c.escaped);
        EXPECT_EQ(test::LoopbackServer::PercentDecode(WebForm::Escape(c.text), true), c.text) << "decodes back";
    }
}

TEST(WebFormTest, EncodesFieldsInTheOrderAddedDuplicatesIncluded) {
    WebForm form;
    EXPECT_EQ(form.Encode(), "");
    // Repeated keys are kept, so z appears twice and the size is 4, not 3. Key and value are
    // escaped separately: "a b" gives a%20b, while the joining = and & stay bare.
    form.Add("z", "1").Add("a b", "x&y=z").Add("z", "2").Add("empty", "");
    EXPECT_EQ(form.size(), 4u);
    EXPECT_EQ(form.Encode(), "z=1&a%20b=x%26y%3Dz&z=2&empty=");
}

}  // namespace
}  // namespace pimo::platform
