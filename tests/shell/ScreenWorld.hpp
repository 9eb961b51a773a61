/*
 * Builds the 2D and 3D interface roots in a headless scene, so that screen tests can run without
 * the real game manager. Constructing the world registers the templates, instantiates both roots
 * and hands their managers to the fake game manager, but binds nothing yet. A test then calls Bind
 * for the managers alone or CreateAll for the screens as well. Sounds and log lines are kept in
 * lists that tests can search afterwards.
 */
#pragma once
// A headless scene with both screen roots made from their templates and a
// stand-in game manager that records the interface sounds it is asked for.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "account/AccountScreens.hpp"
#include "economy/EconomyScreens.hpp"
#include "economy/ShopScreens.hpp"
#include "gacha/GachaScreens.hpp"
#include "game/DebugUI.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LanguageLoader.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "inbox/InboxScreens.hpp"
#include "net/PopupCheckConnection.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "run/RunScreenPrefabs.hpp"
#include "run/TutorialPrefabs.hpp"
#include "social/SocialScreens.hpp"
#include "shell/ScreenPrefabs.hpp"
#include "shell/UI3DManager.hpp"
#include "shell/UIManager.hpp"
#include "support/HeadlessScene.hpp"

namespace pimo::test {

// Both interface pointers are borrowed and stay null until ScreenWorld has instantiated the roots;
// gameplayManager returns null throughout, so code under test has to cope with having no run.
class FakeGameManager final : public IMainGameManager {
public:
    FakeGameManager() : english(LanguageLoader::Load("EN", "Lang/en")) {}

    IGameplayManager* gameplayManager() override { return nullptr; }
    IUIManager* uiManager() override { return ui; }
    IUI3DManager* ui3DManager() override { return ui3D; }
    PlayerSession& playerSession() override { return session; }
    const GameLanguage& language() const override { return english; }
    // The name is copied into a string, so the record outlives the caller's view; repeated sounds
    // stay as separate entries.
    void PlayUISound(std::string_view name) override { sounds.emplace_back(name); }

    PlayerSession session;
    GameLanguage english;
    IUIManager* ui = nullptr;
    IUI3DManager* ui3D = nullptr;
    std::vector<std::string> sounds;  // in the order asked
};

// What the silent logger was given while this lives.
class SilentLog {
public:
    SilentLog() {
        // The sink captures this, so the object must stay at one address while it is installed;
        // that is why copying is deleted.
        m_previous = PimoDebugger::SetSink([this](PimoDebugger::Level, std::string_view text) {
            lines.emplace_back(text);
        });
    }
    // Puts back the sink that was replaced, so nested logs have to end in reverse order of their
    // creation.
    ~SilentLog() { PimoDebugger::SetSink(std::move(m_previous)); }
    SilentLog(const SilentLog&) = delete;
    SilentLog& operator=(const SilentLog&) = delete;

    // Looks for the fragment inside single entries; text split over two log calls does not match.
    bool Contains(std::string_view fragment) const {
        for (const std::string& line : lines)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    PimoDebugger::Sink m_previous;
};

class ScreenWorld {
public:
    explicit ScreenWorld(bool tutorialFinished = false, double dt = 1.0 / 60.0) : world(dt) {
        // Every registration comes before the first Instantiate below, since a root is made from
        // the template found at its path.
        RegisterScreenPrefabs();
        RunScreenPrefabs::Register();
        TutorialPrefabs::Register();
        AccountScreens::RegisterTemplates();
        EconomyScreens::RegisterTemplates();
        ShopScreens::RegisterTemplates();
        GachaScreens::RegisterTemplates();
        InboxScreens::RegisterTemplates();
        SocialScreens::RegisterTemplates();
        PopupCheckConnection::RegisterTemplate();
#if PIMO_DEV_BUILD
        DebugUI::RegisterTemplate();
#endif
        gm.session.SetTutorialFinished(tutorialFinished);
        platform::GameObject* root2D = platform::Prefabs::Instantiate(Paths::MainUIPrefab);
        platform::GameObject* root3D = platform::Prefabs::Instantiate(Paths::MainUI3DPrefab);
        // A root that could not be made leaves its manager null instead of crashing here, but Bind
        // and CreateAll dereference both managers.
        ui = root2D ? root2D->GetComponent<UIManager>() : nullptr;
        ui3D = root3D ? root3D->GetComponent<UI3DManager>() : nullptr;
        gm.ui = ui;
        gm.ui3D = ui3D;
    }

    // The start-up binding, 2D manager first.
    void Bind() {
        ui->SetMainGameManager(gm);
        ui3D->SetMainGameManager(gm);
    }
    // Binding, then every screen of both managers, each awaited for a frame.
    void CreateAll() {
        Bind();
        // Both routines are started before the one shared step, so the two managers create their
        // screens side by side.
        ui->StartRoutine(ui->InitializeAllUI());
        ui3D->StartRoutine(ui3D->InitializeAllUI());
        world.Step();
    }

    // The object of the screen registered at `path`, or nullptr.
    platform::GameObject* Object(std::string_view path) { return IChangeUI::ObjectOf(ui->FindUI(path)); }

    HeadlessScene world;
    FakeGameManager gm;
    UIManager* ui = nullptr;
    UI3DManager* ui3D = nullptr;
};

}  // namespace pimo::test
