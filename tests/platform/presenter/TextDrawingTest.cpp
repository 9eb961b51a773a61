/*
 * Checks the text side of the presenter, from RichText's parsing of tags into spans, through
 * FontLibrary's choice of faces, to TextPainter's measuring, drawing and caching. The fixture
 * draws on a 200 x 100 offscreen target cleared to black, and tests read the pixels back and count
 * the bright or red ones in a region instead of comparing with stored pictures. The cache tests
 * read the painter's counters for layouts, pieces and atlases, which age by calls to EndFrame and
 * not by time. The RichText tests need neither a font nor a target.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "platform/presenter/DrawTarget.hpp"
#include "platform/presenter/FontLibrary.hpp"
#include "platform/presenter/RichText.hpp"
#include "platform/presenter/TextPainter.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;

namespace {

// Pixels brighter than `level` in every channel inside a box.
int BrightPixels(const PixelImage& image, int x0, int y0, int x1, int y1, int level = 200) {
    // The box is half-open, so x1 and y1 may equal the image's width and height. Antialiased edge
    // pixels at or below the level are left out, so counts are lower bounds on the glyphs' area.
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgba8 p = image.At(x, y);
            if (p.r > level && p.g > level && p.b > level) ++count;
        }
    return count;
}

class TextDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        target = DrawTarget::CreateOffscreen(200, 100);
        ASSERT_TRUE(target);
        painter = std::make_unique<TextPainter>(target->renderer(), fonts);
        SDL_SetRenderDrawColor(target->renderer(), 0, 0, 0, 255);
        SDL_RenderClear(target->renderer());
    }
    PixelImage Pixels() { return target->ReadPixels().value_or(PixelImage()); }

    // The painter is built on the target's renderer and on the fonts. Members are destroyed in
    // reverse order, so it must stay declared last to go before both.
    std::unique_ptr<DrawTarget> target;
    FontLibrary fonts;
    std::unique_ptr<TextPainter> painter;
};

TEST_F(TextDrawingTest, TheSystemFontsCoverLatinAndKorean) {
    ASSERT_TRUE(fonts.HasFace(FontFace::Latin)) << "fonts-dejavu-core is installed by scripts/install-deps";
    ASSERT_TRUE(fonts.HasFace(FontFace::Korean)) << "fonts-nanum is installed by scripts/install-deps";
    EXPECT_EQ(fonts.FaceFor(U'A'), FontFace::Latin);
    EXPECT_EQ(fonts.FaceFor(U'한'), FontFace::Korean);
    // Fonts are compared by pointer: a different pointer means a separate oblique font, an equal
    // one means that the regular font was handed out again.
    EXPECT_NE(fonts.Font(FontFace::Latin, false, 20, true), fonts.Font(FontFace::Latin, false, 20)) << "an oblique";
    EXPECT_EQ(fonts.Font(FontFace::Korean, false, 20, true), fonts.Font(FontFace::Korean, false, 20))
        << "no Korean italics: the regular face";
}

TEST_F(TextDrawingTest, AlignedTextLandsInItsPartOfTheBox) {
    struct Case {
        TextAlignment align;
        // The ranges overlap by 5 pixels at each side of the centre, which leaves room for glyph
        // widths of different font versions.
        int x0, x1;  // where the pixels must be
        const char* why;
    };
    const Case cases[] = {
        {TextAlignment::Left, 0, 70, "left"},
        {TextAlignment::Center, 65, 135, "centre"},
        {TextAlignment::Right, 130, 200, "right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share one target, so without this clear the word of the case before would be
        // counted too.
        SDL_SetRenderDrawColor(target->renderer(), 0, 0, 0, 255);
        SDL_RenderClear(target->renderer());
        TextStyle style;
        style.pixelSize = 24;
        style.horizontal = c.align;
        painter->Draw("Hi", {0, 0, 200, 100}, style);
        const PixelImage image = Pixels();
        EXPECT_GT(BrightPixels(image, c.x0, 0, c.x1, 40), 20);
        // Equal counts for the whole image and for the slice mean that no bright pixel lies
        // outside the slice.
        EXPECT_EQ(BrightPixels(image, 0, 0, 200, 100), BrightPixels(image, c.x0, 0, c.x1, 100));
    }
}

TEST_F(TextDrawingTest, FiguresFromTheGlyphAtlasDrawTheRenderedWordsPixels) {
    struct Case {
        const char* text;
        float size;
        bool bold;
        bool shadow;
        // Equal pieces are shared, so "+7 / 8" counts its two spaces once, while "Score 120" has
        // 2: the word without figures and the space. "00" at 6 pixels is rendered as a whole word,
        // hence 1 piece and 0 atlases.
        std::size_t pieces;  // words and spaces the atlas painter rendered
        std::size_t atlases = 1;  // atlases it made: none where no word is drawn from one
    };
    const Case cases[] = {
        {"0", 24, false, false, 0},         {"1234567890", 24, false, false, 0}, {"12 345", 37, true, false, 1},
        {"-42", 64, true, false, 0},        {"x3", 41, false, false, 0},         {"99.5%", 30, false, false, 0},
        {"3:07", 18, true, false, 0},       {"1,000", 53, false, true, 0},       {"+7 / 8", 26, false, false, 1},
        {"Score 120", 22, false, false, 2}, {"00", 6, false, false, 1, 0},  // at 6 pixels the zeros' boxes meet
        {"4711", 19, true, true, 0},
    };
    // The reference painter renders whole words. It can serve all cases because only its pixels
    // are compared, not its counters.
    TextPainter words(target->renderer(), fonts);
    words.UseGlyphAtlases(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextStyle style;
        style.pixelSize = c.size;
        style.bold = c.bold;
        style.shadow = c.shadow;
        // A translucent colour, a coloured background and a box at fractional coordinates make
        // differences in blending or rounding visible that opaque white on black at whole pixels
        // could hide.
        style.color = Color(1.0f, 0.85f, 0.2f, 0.9f);
        style.horizontal = TextAlignment::Center;
        style.vertical = TextVerticalAlignment::Middle;
        const auto draw = [&](TextPainter& painter) {
            SDL_SetRenderDrawColor(target->renderer(), 40, 90, 160, 255);
            SDL_RenderClear(target->renderer());
            painter.Draw(c.text, {3.3f, 0.6f, 190.0f, 99.0f}, style, 0.8f);
            return Pixels();
        };
        // A new painter for each case, so its counters start at zero and show what this one text
        // made.
        TextPainter atlas(target->renderer(), fonts);
        const PixelImage fromAtlas = draw(atlas);
        EXPECT_EQ(atlas.cachedPieces(), c.pieces);
        EXPECT_EQ(atlas.cachedAtlases(), c.atlases);
        const PixelImage fromWords = draw(words);
        EXPECT_TRUE(fromAtlas.bytes() == fromWords.bytes());
    }
}

// A text fitted to its box is measured at several sizes: only the size it is
// drawn at makes an atlas, and measuring again later (its layouts dropped
// meanwhile) makes none either.
TEST_F(TextDrawingTest, MeasuringFiguresMakesNoAtlas) {
    TextStyle style;
    for (const float size : {100.0f, 91.0f, 84.0f}) {
        // The loop leaves the style at 84, so the draw below uses a size that was measured before.
        style.pixelSize = size;
        EXPECT_GT(painter->Measure("12", 0.0f, style).first, 0.0f);
    }
    EXPECT_EQ(painter->cachedAtlases(), 0u);
    painter->Draw("12", {0.0f, 0.0f, 200.0f, 100.0f}, style);
    EXPECT_EQ(painter->cachedAtlases(), 1u);
    // This runs 2 * kKeepUnusedFrames + 1 frames without a use, long enough for the layouts and
    // also the atlas to be dropped.
    for (std::int64_t frame = 0; frame <= 2 * TextPainter::kKeepUnusedFrames; ++frame) painter->EndFrame();
    EXPECT_EQ(painter->cachedLayouts(), 0u);
    EXPECT_EQ(painter->cachedAtlases(), 0u);
    // Nothing is cached at this point, so this measures from scratch at a size that was never
    // drawn.
    style.pixelSize = 100.0f;
    EXPECT_GT(painter->Measure("12", 0.0f, style).first, 0.0f);
    EXPECT_EQ(painter->cachedAtlases(), 0u);
}

TEST_F(TextDrawingTest, ACounterKeepsItsNumberOfDrawCommandsAsItsDigitsChange) {
    DrawList list(target->renderer(), true);
    // From here on draws are recorded in the list instead of going to the renderer, so their
    // number can be read from its size.
    painter->DrawInto(&list);
    TextStyle style;
    style.pixelSize = 40;
    std::size_t commands = 0;
    for (const char* text : {"7", "42", "999", "1 000", "12 345", "-3"}) {
        SCOPED_TRACE(text);
        list.Begin();
        painter->Draw(text, {0, 0, 200, 100}, style);
        // The first text sets the number that the others must match. The check after the loop pins
        // it to 1, since equal counts alone would also hold if nothing were recorded.
        if (commands == 0) commands = list.size();
        EXPECT_EQ(list.size(), commands);
    }
    EXPECT_EQ(commands, 1u);
    // The painter is a fixture member and outlives the local list, so it must let go of the list
    // before the test returns.
    painter->DrawInto(nullptr);
}

TEST_F(TextDrawingTest, KoreanTextAndInlineColoursAreDrawn) {
    TextStyle style;
    style.pixelSize = 28;
    painter->Draw("안녕", {0, 0, 200, 50}, style);
    painter->Draw("<#FF0000>red</color> <b>bold</b>", {0, 50, 200, 50}, style);
    const PixelImage image = Pixels();
    EXPECT_GT(BrightPixels(image, 0, 0, 200, 50), 30) << "drawn with the Korean face";
    int red = 0;
    for (int y = 50; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (const Rgba8 p = image.At(x, y); p.r > 200 && p.g < 60) ++red;
    EXPECT_GT(red, 20);
    // Red letters fail the test for bright green and blue, so only the white word can reach this
    // count.
    EXPECT_GT(BrightPixels(image, 0, 50, 200, 100), 20) << "the bold word stays white";
}

TEST_F(TextDrawingTest, AGapWidensTheLine) {
    TextStyle style;
    style.pixelSize = 20;
    const float plain = painter->Measure("a b", 500, style).first;
    // 3em at a size of 20 pixels is 60 pixels. Subtracting the width of "ab" leaves the gap alone,
    // whatever font is installed.
    EXPECT_NEAR(painter->Measure("a<space=3em>b", 500, style).first - painter->Measure("ab", 500, style).first, 60.0f,
                1.0f);
    EXPECT_GT(plain, painter->Measure("ab", 500, style).first);
}

TEST_F(TextDrawingTest, AnIndentSetWithinALineMovesThePenOnToItButNeverBack) {
    TextStyle style;
    style.pixelSize = 20;
    // The width of "B" is measured and not written as a number, so the sums below hold for any
    // font.
    const float b = painter->Measure("B", 200, style).first;
    // A numbered item: the number at 10 %, its text at 30 % of the 200 pixel box.
    EXPECT_NEAR(painter->Measure("<indent=10%>A.<indent=30%>B", 200, style).first, 60.0f + b, 1.0f);
    // Lines it wraps onto start at the new indent too.
    const auto [w, h] = painter->Measure("<indent=10%>A.<indent=30%>B B B B B B B B B B B B", 200, style);
    EXPECT_LE(w, 200.0f);
    // More than one and a half line heights proves a second line without relying on the exact
    // spacing between lines.
    EXPECT_GT(h, 1.5f * painter->Measure("B", 200, style).second);
    // Past the indent already: the text goes on where it is.
    const float written = painter->Measure("Many words", 200, style).first;
    // 5 % of 200 is 10 pixels, which "Many words" has already passed, so the tag adds nothing and
    // the width is the sum of both parts.
    EXPECT_NEAR(painter->Measure("Many words<indent=5%>B", 200, style).first, written + b, 1.0f);
}

TEST_F(TextDrawingTest, LongTextWrapsInsideTheBoxWidth) {
    TextStyle style;
    style.pixelSize = 16;
    const auto [oneLineW, oneLineH] = painter->Measure("word", 200, style);
    const auto [w, h] = painter->Measure("word word word word word word word word", 100, style);
    EXPECT_LE(w, 100.0f);
    // Compared with the height of a single measured word, so the limit follows the font: the eight
    // words must take at least three lines.
    EXPECT_GE(h, 3 * oneLineH);
    style.wrap = false;
    // The same text and width with wrapping off must overflow, which shows that the width passed
    // above because of the wrapping and not because the text was short.
    EXPECT_GT(painter->Measure("word word word word word word word word", 100, style).first, 100.0f);
    EXPECT_GT(oneLineW, 0.0f);
}

TEST_F(TextDrawingTest, ALayoutIsKeptUntilItsTextSizeOrWidthChanges) {
    TextStyle style;
    style.pixelSize = 20;
    painter->Draw("kept", {0, 0, 200, 50}, style);
    style.color = Color::Red;
    // Same text, size and box width, so this reuses the first layout. The position and colour are
    // applied at drawing and are not part of what identifies a layout.
    painter->Draw("kept", {0, 50, 200, 50}, style);  // moved and recoloured
    EXPECT_EQ(painter->cachedLayouts(), 1u);
    int red = 0;
    const PixelImage image = Pixels();
    for (int y = 50; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (const Rgba8 p = image.At(x, y); p.r > 200 && p.g < 60) ++red;
    EXPECT_GT(red, 10) << "the colour is the one of this draw, not of the kept layout";
    EXPECT_GT(BrightPixels(image, 0, 0, 200, 50), 10);

    // Each of these three draws differs from the earlier ones in one respect: width 120, then size
    // 24, then the text. With the first layout that makes 4.
    painter->Draw("kept", {0, 0, 120, 50}, style);
    style.pixelSize = 24;
    painter->Draw("kept", {0, 0, 200, 50}, style);
    painter->Draw("other", {0, 0, 200, 50}, style);
    EXPECT_EQ(painter->cachedLayouts(), 4u) << "a new width, size or text is laid out anew";
}

TEST_F(TextDrawingTest, UnusedLayoutsGoWithTheirPiecesAndUsedOnesKeepTheirs) {
    TextStyle style;
    style.pixelSize = 20;
    painter->Draw("brief", {0, 0, 200, 50}, style);
    painter->Draw("lasting", {0, 0, 200, 50}, style);
    for (std::int64_t frame = 0; frame <= TextPainter::kKeepUnusedFrames + 60; ++frame) {
        // Measured at 200, the width it was drawn with, so it touches the same layout and not a
        // new one. The piece must live on with its layout although no draw uses it.
        painter->Measure("lasting", 200, style);  // a use without a draw
        painter->EndFrame();
    }
    EXPECT_EQ(painter->cachedLayouts(), 1u);
    EXPECT_EQ(painter->cachedPieces(), 1u) << "the piece of \"brief\" went, the one of \"lasting\" stayed";
    SDL_RenderClear(target->renderer());
    painter->Draw("lasting", {0, 0, 200, 50}, style);
    EXPECT_GT(BrightPixels(Pixels(), 0, 0, 200, 50), 10);
}

TEST(FontLibrary, MissingFontsAreLoggedAndDrawNothing) {
    // The capture must exist before the library, so that warnings given while fonts are being
    // looked for are caught.
    pimo::test::LogCapture log;
    FontLibrary none({"/nonexistent-font-folder"});
    EXPECT_FALSE(none.available());
    EXPECT_EQ(none.Font(FontFace::Latin, false, 20), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "DejaVuSans.ttf"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no font"));
    auto target = DrawTarget::CreateOffscreen(50, 50);
    ASSERT_TRUE(target);
    TextPainter painter(target->renderer(), none);
    // Every lookup gives null here, so the painter has to cope with having no font at all.
    painter.Draw("text", {0, 0, 50, 50}, TextStyle{});  // no crash, nothing drawn
}

TEST(RichText, TagsBecomeStyledSpans) {
    const auto spans = RichText::Parse(
        "a<#FF0000>b</color><color=yellow><b>c</b></color><u>d</u><sprite name=\"coin\"><sprite=3><x>\ne");
    // The nine spans are a, b, c, d, the two sprites, the unknown tag, the line break and e. Tags
    // that are understood leave no text behind. ASSERT stops here on another count, before the
    // indexing below could run past the end.
    ASSERT_EQ(spans.size(), 9u);
    EXPECT_EQ(spans[0].text, "a");
    // No colour is set here, which differs from white: the span takes the colour of the style it
    // is drawn with.
    EXPECT_FALSE(spans[0].color);
    EXPECT_EQ(spans[1].text, "b");
    EXPECT_EQ(spans[1].color, Color::Red);
    EXPECT_EQ(spans[2].text, "c");
    EXPECT_EQ(spans[2].color, Color::Yellow);
    EXPECT_TRUE(spans[2].bold);
    EXPECT_EQ(spans[3].text, "d");
    EXPECT_TRUE(spans[3].underline);
    EXPECT_TRUE(spans[4].sprite);
    EXPECT_EQ(spans[4].spriteName, "coin");
    EXPECT_EQ(spans[5].spriteIndex, 3);
    EXPECT_EQ(spans[6].text, "<x>") << "an unknown tag stays text";
    EXPECT_TRUE(spans[7].lineBreak);
    EXPECT_EQ(spans[8].text, "e");
}

TEST(RichText, ASpriteIndexNoIntHoldsStaysText) {
    // Too large, not a number, infinite, too small for an int, and negative: the whole tag comes
    // back as text, and -1 is refused although an int could hold it.
    for (const char* tag : {"<sprite=1e30>", "<sprite=nan>", "<sprite=inf>", "<sprite=-3000000000>", "<sprite=-1>"}) {
        const auto spans = RichText::Parse(tag);
        ASSERT_EQ(spans.size(), 1u) << tag;
        EXPECT_FALSE(spans[0].sprite) << tag;
        EXPECT_EQ(spans[0].text, tag);
    }
    // The largest float below 2^31: floats in that range are 128 apart, and 2147483648 - 128 =
    // 2147483520. It is the highest index that survives a conversion through float.
    EXPECT_EQ(RichText::Parse("<sprite=2147483520>")[0].spriteIndex, 2147483520);
}

TEST(RichText, LineSettingsAndSizesFollowTheirTags) {
    struct Case {
        const char* text;
        const char* why;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        bool (*check)(const RichSpan&);
    };
    // The shares are compared exactly, so the parser must reach the same float as the literal. The
    // alpha of 80 hex is 128 / 255, about 0.502, so that check is a bound instead.
    const Case cases[] = {
        {"<indent=10%>x", "indent by share", [](const RichSpan& s) { return s.indentShare == 0.1f; }},
        {"<align=\"right\">x", "alignment", [](const RichSpan& s) { return s.align == TextAlignment::Right; }},
        {"<line-height=150%>x", "line height", [](const RichSpan& s) { return s.lineHeightShare == 1.5f; }},
        {"<nobr>x</nobr>", "no break", [](const RichSpan& s) { return s.noBreak; }},
        {"<size=40>x", "pixel size", [](const RichSpan& s) { return s.sizePixels == 40.0f; }},
        {"<size=50%>x", "share of the size", [](const RichSpan& s) { return s.sizeScale == 0.5f; }},
        {"<sprite name=diamond>", "unquoted sprite name", [](const RichSpan& s) { return s.spriteName == "diamond"; }},
        {"<color=#00FF0080>x", "colour with alpha", [](const RichSpan& s) { return s.color && s.color->a < 0.6f; }},
        {"<space=2em>x", "a gap in font sizes", [](const RichSpan& s) { return s.gap && s.gapEms == 2.0f; }},
        {"<i>x</i>", "italics", [](const RichSpan& s) { return s.italic; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto spans = RichText::Parse(c.text);
        ASSERT_FALSE(spans.empty());
        // The first span is checked because an opening tag makes no span of its own; its setting
        // shows on what follows it. A sprite tag is itself the first span.
        EXPECT_TRUE(c.check(spans.front()));
    }
    EXPECT_EQ(RichText::Parse("<b>a</b>b").back().bold, false) << "closing tags restore";
    EXPECT_EQ(RichText::Parse("a < b > c").front().text, "a < b > c") << "spaced brackets are text";
}

}  // namespace
