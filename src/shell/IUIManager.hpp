#pragma once
// The 2D screen manager as the game reaches it: screens are created once
// from their templates below "Prefab/UI/" and then shown, hidden, fetched
// and destroyed by their screen path. Paths are exact, case-sensitive texts
// ("PopUp/..." and "Popup/..." are different folders); a path that names no
// created screen is logged silently and ignored.
#include <string_view>
#include <typeinfo>

#include "platform/engine/Routine.hpp"
#include "platform/scene/GameObject.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/ITargettableUI.hpp"

namespace pimo {

class GameLanguage;
class IMainGameManager;

class IUIManager {
public:
    virtual ~IUIManager() = default;

    // Binds the game manager and creates the start-up screens.
    virtual void SetMainGameManager(IMainGameManager& gm) = 0;
    // Creates every other screen; finishes in its first step.
    virtual platform::Routine InitializeAllUI() = 0;
    virtual void HideAllUI() = 0;
    virtual void ShowUI(std::string_view name) = 0;
    // Opens the screen `name`, a T, on the entry `indexInPage`.
    template <class T>
    void ShowUI(std::string_view name, int indexInPage);
    virtual void HideUI(std::string_view name) = 0;
    // Unregisters and destroys the screen, then frees memory a little later.
    virtual void DestroyUI(std::string_view name) = 0;
    // The screen `name` as a T; nullptr when there is none (or it is no T).
    template <class T>
    T* GetUI(std::string_view name);
    // Whether a screen is registered under `name`; T plays no part.
    template <class T>
    bool CheckUI(std::string_view name) {
        return FindUI(name) != nullptr;
    }
    // Alpha of the whole 2D layer; it takes touches only at kTouchAlpha and above.
    virtual void SetUIAplha(float alpha) = 0;
    // nullptr until bound.
    virtual IMainGameManager* GetMainGameManager() = 0;
    // The game manager's current language table (an empty one until bound).
    virtual const GameLanguage& GetLanguage() = 0;

    virtual void ShowPopupNoInternetServer() = 0;
    virtual void ShowPopupQuit() = 0;
    virtual void ShowPopupNeedMoreDiamond() = 0;
    virtual void ShowPopUpNeedMoreCoin() = 0;
    virtual void ShowPopupConfirmBuying() = 0;
    virtual void ShowPopupNeedMoreGachaCoin() = 0;
    virtual void ShowPopupAdsNotAvailable() = 0;

    // The 2D root; screens that other code creates itself are parented here.
    virtual platform::Transform& GetTransform() = 0;
    // Creates the screen at `path` once; its component of type T, or nullptr.
    template <class T>
    T* InitiateUI(std::string_view path);

    // The registered screen at `name`; nullptr, without a log line, when there is none.
    virtual IChangeUI* FindUI(std::string_view name) = 0;

    // The lowest alpha at which the 2D layer takes touches.
    static constexpr float kTouchAlpha = 0.8f;

    // Silent log lines of the lookups.
    static void LogNotFound(std::string_view name);
    static void LogNotFoundReturningNull(std::string_view name);
    static void LogWrongType(std::string_view name, const char* wanted);
    static void LogNotTargettable(std::string_view name);

protected:
    // Creates and registers the screen at `path` (see UIManager).
    virtual IChangeUI* CreateUI(std::string_view path) = 0;
};

template <class T>
void IUIManager::ShowUI(std::string_view name, int indexInPage) {
    IChangeUI* screen = FindUI(name);
    if (!screen) {
        LogNotFound(name);
        return;
    }
    if (!dynamic_cast<T*>(screen)) {
        LogWrongType(name, typeid(T).name());
        return;
    }
    platform::GameObject* object = IChangeUI::ObjectOf(screen);
    ITargettableUI* target = object ? object->GetComponent<ITargettableUI>() : nullptr;
    if (!target) {
        LogNotTargettable(name);
        return;
    }
    target->Show(indexInPage);
}

template <class T>
T* IUIManager::GetUI(std::string_view name) {
    IChangeUI* screen = FindUI(name);
    if (!screen) {
        LogNotFoundReturningNull(name);
        return nullptr;
    }
    T* typed = dynamic_cast<T*>(screen);
    if (!typed) LogWrongType(name, typeid(T).name());
    return typed;
}

template <class T>
T* IUIManager::InitiateUI(std::string_view path) {
    IChangeUI* screen = CreateUI(path);
    platform::GameObject* object = IChangeUI::ObjectOf(screen);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace pimo
