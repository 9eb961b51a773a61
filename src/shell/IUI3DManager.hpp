#pragma once
// The 3D screen manager as the game reaches it: the 3D previews (gacha
// machines, redeem confetti, super car) that 2D screens show as pictures,
// created once and addressed by exact screen path like the 2D screens.
#include <string_view>
#include <typeinfo>

#include "platform/engine/Routine.hpp"
#include "platform/scene/GameObject.hpp"
#include "shell/IChangeUI3D.hpp"
#include "shell/ITargettableUI.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

class GameLanguage;
class IMainGameManager;

class IUI3DManager {
public:
    virtual ~IUI3DManager() = default;

    // Stores the game manager; creates nothing.
    virtual void SetMainGameManager(IMainGameManager& gm) = 0;
    virtual void ShowUI(std::string_view name) = 0;
    template <class T>
    void ShowUI(std::string_view name, int indexInPage);
    virtual void HideUI(std::string_view name) = 0;
    template <class T>
    T* GetUI(std::string_view name);
    // Creates every 3D screen; finishes in its first step.
    virtual platform::Routine InitializeAllUI() = 0;
    virtual IMainGameManager* GetMainGameManager() = 0;
    virtual const GameLanguage& GetLanguage() = 0;

    // The registered 3D screen at `name`; nullptr, without a log line, when there is none.
    virtual IChangeUI3D* FindUI(std::string_view name) = 0;
};

template <class T>
void IUI3DManager::ShowUI(std::string_view name, int indexInPage) {
    IChangeUI3D* screen = FindUI(name);
    if (!screen) {
        IUIManager::LogNotFound(name);
        return;
    }
    if (!dynamic_cast<T*>(screen)) {
        IUIManager::LogWrongType(name, typeid(T).name());
        return;
    }
    platform::GameObject* object = IChangeUI3D::ObjectOf(screen);
    ITargettableUI* target = object ? object->GetComponent<ITargettableUI>() : nullptr;
    if (!target) {
        IUIManager::LogNotTargettable(name);
        return;
    }
    target->Show(indexInPage);
}

template <class T>
T* IUI3DManager::GetUI(std::string_view name) {
    IChangeUI3D* screen = FindUI(name);
    if (!screen) {
        IUIManager::LogNotFoundReturningNull(name);
        return nullptr;
    }
    T* typed = dynamic_cast<T*>(screen);
    if (!typed) IUIManager::LogWrongType(name, typeid(T).name());
    return typed;
}

}  // namespace pimo
