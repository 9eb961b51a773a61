/*
 * Checks the state that drawing depends on: shader globals, fog settings, textures, materials and
 * the renderers that use them. Shader globals, render settings, the count of live render textures
 * and the material cache are static, so tests reset them first or measure against a starting
 * value. Material tests write small JSON records into a temporary folder that serves as the
 * resource root, then load them by path. Where bad input is tried, a log capture is opened
 * beforehand and the test expects both an empty result and a warning.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/Shader.hpp"
#include "platform/render/SkinnedMeshRenderer.hpp"
#include "platform/render/Texture2D.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/storage/TempFolder.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;
using pimo::test::LogCapture;
using pimo::test::TempFolder;

namespace {

TEST(Shader, GlobalValuesReadBackByName) {
    // Globals outlive a test, and the checks below for names never set need a clean start.
    Shader::ResetGlobals();
    auto caustic = Texture2D::Create(256, 256, TextureFormat::RGBA32, "caustic_a");
    Shader::SetGlobalFloat("_Bending", -4.0f);
    Shader::SetGlobalFloat("_Distance", 12.5f);
    Shader::SetGlobalInt("_Shadow", 1);
    Shader::SetGlobalTexture("_Caustic1", caustic);
    Shader::SetGlobalColor("_Tint", Color(0.1f, 0.2f, 0.3f, 1.0f));

    EXPECT_EQ(Shader::GetGlobalFloat("_Bending"), -4.0f);
    EXPECT_EQ(Shader::GetGlobalFloat("_Distance"), 12.5f);
    EXPECT_EQ(Shader::GetGlobalInt("_Shadow"), 1);
    EXPECT_EQ(Shader::GetGlobalTexture("_Caustic1"), caustic);
    EXPECT_EQ(Shader::GetGlobalColor("_Tint"), Color(0.1f, 0.2f, 0.3f, 1.0f));
    // 12.5 read as an int drops its fraction and gives 12.
    EXPECT_EQ(Shader::GetGlobalInt("_Distance"), 12) << "ints and floats share a value";

    EXPECT_EQ(Shader::GetGlobalFloat("_Divident"), 0.0f) << "unset reads as 0";
    EXPECT_EQ(Shader::GetGlobalTexture("_Caustic2"), nullptr);
    EXPECT_FALSE(Shader::HasGlobal("_Divident"));
    Shader::SetGlobalFloat("_Bending", 0.0f);
    EXPECT_EQ(Shader::GetGlobalFloat("_Bending"), 0.0f);
    // A value of 0 that was set differs from a name never set, though both read as 0.
    EXPECT_TRUE(Shader::HasGlobal("_Bending"));
}

TEST(RenderSettings, FogColourAndSwitchReadBack) {
    RenderSettings::Reset();
    // Built from 8-bit channel values. The comparison below is exact, so the colour has to be
    // stored without rounding.
    const Color cave(64 / 255.0f, 32 / 255.0f, 16 / 255.0f, 1.0f);
    RenderSettings::SetFogColor(cave);
    RenderSettings::SetFog(false);
    EXPECT_EQ(RenderSettings::fogColor(), cave);
    EXPECT_FALSE(RenderSettings::fog());
    RenderSettings::Reset();
    // Fog is on by default, so the reset must undo the switch above.
    EXPECT_TRUE(RenderSettings::fog());
}

TEST(RenderTexture, CreateAndReleaseTrackWhatExistsOnTheDevice) {
    struct Case {
        int width, height, depth;
        bool created;
        const char* why;
    };
    const Case cases[] = {
        {256, 256, 0, true, "a particle picture without depth"},
        {512, 512, 16, true, "a preview with a 16-bit depth buffer"},
        {0, 512, 16, false, "no width"},
        {512, 512, 8, false, "an 8-bit depth buffer does not exist"},
    };
    // Other textures may be alive already, so the checks count from here and not from zero.
    const int before = RenderTexture::liveCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        RenderTexture rt(c.width, c.height, c.depth, RenderTextureFormat::ARGB32);
        EXPECT_EQ(rt.Create(), c.created);
        EXPECT_EQ(rt.IsCreated(), c.created);
        EXPECT_EQ(RenderTexture::liveCount(), before + (c.created ? 1 : 0));
        // Success has to be silent and a refusal has to log something.
        EXPECT_EQ(log.lines.empty(), c.created);
        // Runs for the refused sizes as well: releasing a texture that was never created must not
        // lower the count.
        rt.Release();
        EXPECT_FALSE(rt.IsCreated());
        EXPECT_EQ(RenderTexture::liveCount(), before);
    }
    {
        // Has no Release call, so its destructor must give the device texture back at the end of
        // the block.
        RenderTexture dropped(64, 64, 0);
        dropped.Create();
        EXPECT_EQ(RenderTexture::liveCount(), before + 1);
    }
    EXPECT_EQ(RenderTexture::liveCount(), before) << "a texture that goes is released";
}

TEST(Texture2D, PixelBytesMustMatchTheSize) {
    Texture2D texture(2, 3, TextureFormat::RGBA32, "icon");
    EXPECT_FALSE(texture.hasPixels());
    LogCapture log;
    // 2 x 3 pixels at 4 bytes each need 24 bytes, so 23 is one short and must be refused.
    EXPECT_FALSE(texture.LoadRawTextureData(std::vector<std::uint8_t>(23)));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "icon"));
    EXPECT_TRUE(texture.LoadRawTextureData(std::vector<std::uint8_t>(24, 7)));
    EXPECT_EQ(texture.rawData().size(), 24u);
}

class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cache is keyed by path and shared by all tests, so a material left from another root
        // could answer a load here. It is cleared again afterwards for the same reason.
        Material::ClearCache();
        Resources::SetRoot(temp.Path());
    }
    void TearDown() override {
        Resources::ResetRoot();
        Material::ClearCache();
    }
    // TearDown runs before this member is destroyed, so the resource root never points at it after
    // its end.
    TempFolder temp;
};

TEST_F(MaterialTest, AMaterialLoadsOnceByPathAndBadRecordsGiveNothing) {
    temp.Write("Character/CharacterSelect/Costume/5001.json",
               R"({"shader": "Toon", "color": [1, 0.5, 0.25], "texture": "pimo_5001", "floats": {"_Outline": 0.02}})");
    MaterialPtr costume = Material::Load("Character/CharacterSelect/Costume/5001");
    ASSERT_NE(costume, nullptr);
    EXPECT_EQ(costume->name(), "5001");
    EXPECT_EQ(costume->shaderName(), "Toon");
    // The record gives three channels, and alpha is filled in as 1.
    EXPECT_EQ(costume->color(), Color(1.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_EQ(costume->mainTexture()->name(), "pimo_5001");
    EXPECT_FLOAT_EQ(costume->GetFloat("_Outline"), 0.02f);
    // Pointer equality: the second load returns the cached object and does not build another.
    EXPECT_EQ(Material::Load("Character/CharacterSelect/Costume/5001"), costume);

    auto coded = std::make_shared<Material>("Coded");
    // No file exists for this path, so the load below can succeed just through the registered
    // object.
    Material::Register("Materials/Coded", coded);
    EXPECT_EQ(Material::Load("Materials/Coded"), coded);

    // A colour channel of 2, a colour that is not a list, a float given as text, and text that is
    // not complete JSON.
    const char* bad[] = {R"({"color": [2, 0, 0]})", R"({"color": "red"})", R"({"floats": {"_X": "a"}})", "{"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        temp.Write("Bad.json", text);
        // Every round reuses the path "Bad", so nothing remembered from the last text may answer
        // for the new one.
        Material::ClearCache();
        LogCapture log;
        EXPECT_EQ(Material::Load("Bad"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Bad\""));
    }
    LogCapture log;
    EXPECT_EQ(Material::Load("Character/CharacterSelect/Costume/5099"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Costume/5099"));
}

TEST(Renderer, ARenderersOwnMaterialChangesNoOtherRenderer) {
    HeadlessScene world;
    auto shared = std::make_shared<Material>("Costume");
    auto& head = world.Create("Head").AddComponent<SkinnedMeshRenderer>();
    auto& body = world.Create("Body").AddComponent<SkinnedMeshRenderer>();
    head.SetSharedMaterial(shared);
    body.SetSharedMaterial(shared);

    // Asking for material() gives the renderer its own copy. The next call must return that same
    // copy, or the colour set here would be lost.
    head.material().SetColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(head.material().color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(shared->color(), Color::White) << "the shared material keeps its colour";
    EXPECT_EQ(body.sharedMaterial(), shared);
    // Once an own copy exists, sharedMaterial() returns it in place of the one that was assigned.
    EXPECT_NE(head.sharedMaterial(), shared);

    head.SetMaterial(shared);
    EXPECT_EQ(head.sharedMaterial(), shared) << "setting a material drops the own copy";
}

TEST(Renderer, AShapeHasItsSizeInWorldUnitsAndAnOnOffSwitch) {
    HeadlessScene world;
    GameObject& bike = world.Create("Bike");
    bike.transform().SetLocalScale(Vector3(2.0f));
    auto& mesh = bike.AddComponent<MeshRenderer>(PrimitiveShape::Capsule, Vector3(0.5f, 1.8f, 0.5f));
    EXPECT_EQ(mesh.shape(), PrimitiveShape::Capsule);
    // Size times scale: 0.5 x 2 = 1 and 1.8 x 2 = 3.6. Doubling a float is exact, so plain
    // equality works.
    EXPECT_EQ(mesh.worldSize(), Vector3(1.0f, 3.6f, 1.0f));
    mesh.SetEnabled(false);
    EXPECT_FALSE(mesh.enabled());
    // Copied while the renderer is off, so the copy must take over the switch too.
    GameObject& copy = world.scene().Instantiate(bike);
    EXPECT_FALSE(copy.GetComponent<MeshRenderer>()->enabled());
    // size() is the size before scaling, which is why the scale of 2 does not show. The lookup
    // goes through the base class.
    EXPECT_EQ(copy.GetComponent<Renderer>()->size(), Vector3(0.5f, 1.8f, 0.5f));
}

}  // namespace
