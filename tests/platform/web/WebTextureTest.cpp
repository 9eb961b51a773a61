// Picture downloads: the size comes from the PNG or JPEG header.
#include <gtest/gtest.h>

#include <string>

#include "platform/web/WebPump.hpp"
#include "platform/web/WebRequest.hpp"
#include "platform/web/WebTexture.hpp"
#include "support/HeadlessScene.hpp"
#include "support/Loopback.hpp"

namespace pimo::test {
namespace {

using platform::Bytes;
using platform::WebRequest;
using platform::WebResult;
using platform::WebTexture;

// Writes the lowest bytes of value, highest first, as PNG and JPEG store their numbers: PutBig(b,
// 300, 2) shifts by 8, then by 0, and appends 01 2C. Bits above the given byte count are dropped.
void PutBig(Bytes& out, std::uint32_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Signature and IHDR chunk of a PNG, then a few bytes standing in for the rest.
Bytes Png(std::uint32_t width, std::uint32_t height) {
    Bytes b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The IHDR data is 13 bytes: width and height of 4 each, then the five bytes 8, 6, 0, 0, 0.
    // The last four bytes stand where the chunk's checksum belongs but are not computed, so the
    // result is enough for reading a size, not for decoding.
    PutBig(b, 13, 4);
    b.insert(b.end(), {'I', 'H', 'D', 'R'});
    PutBig(b, width, 4);
    PutBig(b, height, 4);
    b.insert(b.end(), {8, 6, 0, 0, 0, 0xDE, 0xAD, 0xBE, 0xEF});
    return b;
}

// SOI, an APP0 segment, then a frame header with the given marker.
Bytes Jpeg(std::uint8_t frameMarker, std::uint32_t width, std::uint32_t height) {
    Bytes b{0xFF, 0xD8, 0xFF, 0xE0};
    // A segment length counts its own two bytes: 16 is 2 plus the 14 below, and the frame header's
    // 17 is 2 plus 1 for the precision, 4 for the size and 10 for the component list. JPEG stores
    // the height before the width, the other way round from PNG.
    PutBig(b, 16, 2);
    b.insert(b.end(), {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    b.insert(b.end(), {0xFF, frameMarker});
    PutBig(b, 17, 2);
    b.push_back(8);
    PutBig(b, height, 2);
    PutBig(b, width, 2);
    b.insert(b.end(), {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

// Copies by range because the picture contains zero bytes, at which a C string would end.
std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(WebTextureTest, ReadsTheSizeFromPngAndJpegHeadersAndRefusesAnythingElse) {
    Bytes truncatedPng = Png(64, 32);
    // 20 bytes are the signature (8), the chunk's length and type (4 + 4) and the width (4), so
    // the cut falls just before the height.
    truncatedPng.resize(20);
    Bytes sosFirst{0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0xFF, 0xC0};
    Bytes badLength = Jpeg(0xC0, 10, 10);
    // The length 00 10 becomes FF 10, which is 65296 bytes.
    badLength[4] = 0xFF;  // APP0 length past the end
    struct Case {
        Bytes bytes;
        int width;  // 0: refused
        int height;
        const char* why;
    };
    const Case cases[] = {
        {Png(640, 320), 640, 320, "PNG"},
        {Jpeg(0xC0, 1024, 768), 1024, 768, "baseline JPEG"},
        {Jpeg(0xC2, 300, 200), 300, 200, "progressive JPEG"},
        {Jpeg(0xC4, 300, 200), 0, 0, "a Huffman table is no frame header"},
        {Png(0, 32), 0, 0, "zero width"},
        {Png(0x80000000u, 1), 0, 0, "width past int"},
        {truncatedPng, 0, 0, "cut short"},
        {sosFirst, 0, 0, "image data before any frame header"},
        {badLength, 0, 0, "segment longer than the file"},
        {Bytes{'<', 'h', 't', 'm', 'l', '>'}, 0, 0, "an error page"},
        {Bytes{}, 0, 0, "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto size = WebTexture::ReadSize(c.bytes);
        if (c.width == 0) {
            EXPECT_FALSE(size.has_value());
            continue;
        }
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
    }
}

TEST(WebTextureTest, AnImageDownloadGivesTheTextureOrTellsWhyNot) {
    HeadlessScene world;
    LoopbackServer server;
    const Bytes png = Png(256, 128);
    server.On("GET", "/news.png", [&](const LoopbackRequest&) { return LoopbackResponse::Text(AsText(png)); });
    server.On("GET", "/not-a-picture", [](const LoopbackRequest&) { return LoopbackResponse::Text("<html>"); });

    auto picture = WebRequest::GetTexture(server.Url("/news.png"));
    auto text = WebRequest::GetTexture(server.Url("/not-a-picture"));
    auto missing = WebRequest::GetTexture(server.Url("/missing.png"));
    EXPECT_DOUBLE_EQ(picture->timeoutSeconds(), 10.0);
    for (const auto& r : {picture, text, missing}) r->Send();
    ASSERT_NE(PumpUntil(world, [&] { return picture->isDone() && text->isDone() && missing->isDone(); }), -1);

    ASSERT_EQ(picture->result(), WebResult::None) << picture->error();
    ASSERT_TRUE(picture->texture().has_value());
    EXPECT_EQ(picture->texture()->width, 256);
    EXPECT_EQ(picture->texture()->height, 128);
    EXPECT_EQ(picture->texture()->bytes, png);

    EXPECT_EQ(text->result(), WebResult::DataError);
    EXPECT_FALSE(text->texture().has_value());
    // The failed status decides the result before the body is judged as a picture; DataError is
    // for a good reply whose bytes give no size.
    EXPECT_EQ(missing->result(), WebResult::HttpError);
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_FALSE(missing->texture().has_value());
}

}  // namespace
}  // namespace pimo::test
