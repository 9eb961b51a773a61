/*
 * Lets the gacha screen's code act on template references that may be null: a missing object,
 * label, button or animator turns the call into a no-op, and a visibility query into false. The
 * reporting helpers route events to the engine analytics, the analytics manager or the ad logger,
 * and those using the analytics manager skip the report when it has no instance. No state is kept
 * here.
 */
#pragma once
// What the gacha screen's files share: small null-safe helpers for its
// template's objects, and its analytics and ad-log reports.
#include <string>
#include <string_view>

#include "core/AdLogger.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/analytics/IEngineAnalytics.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace pimo::gachapon {

using platform::GameObject;

inline constexpr const char* kFreeGachaAosUnit = "pimo-free-gacha-aos";
inline constexpr const char* kFreeGachaIosUnit = "pimo-free-gacha-ios";
inline constexpr std::string_view kIconsAtlas = "Images/Packed/ui_icons";
inline constexpr std::string_view kGeneralAtlas = "Images/Packed/ui_general";

inline void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
// Switches the component's whole GameObject, not just the component. A plain GameObject pointer
// picks the non-template overload above.
template <class C>
inline void SetActive(C* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}
template <class C>
bool Active(const C* component) {
    // This reads the object's own flag, so it can be true while an inactive parent keeps the
    // object off the screen.
    return component && component->gameObject().activeSelf();
}
inline bool Active(const GameObject* object) { return object && object->activeSelf(); }
inline void SetText(platform::Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}
inline void SetInteractable(platform::Button* button, bool on) {
    if (button) button->SetInteractable(on);
}
inline void Play(platform::Animator* animator, std::string_view state) {
    if (animator) animator->Play(state, 0, 0.0f);
}
// The result can be null, so callers test it before reading a balance.
inline CurrencyServerManager* Wallet() { return CurrencyServerManager::instance(); }
inline void CustomEvent(std::string_view name) { platform::Services::engineAnalytics().CustomEvent(name); }
inline void ScreenEvent(std::string_view name) {
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen(name);
}
inline void SpendEvent(std::string_view item, std::string_view currency, int value) {
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
        analytics->LogEventSpendVirtualCurrency(item, currency, value);
}
// The provider is fixed to EngineAds, so this suits the engine's ad service.
inline void LogFreeGachaAdStatus(AdStatus status) {
    AdLogger::Log(status, AdProvider::EngineAds, AdReference::FreeGacha, "");
}
inline void LogDoubleGachaAdStatus(AdStatus status) {
    AdLogger::Log(status, AdProvider::EngineAds, AdReference::DoubleGacha, "");
}

}  // namespace pimo::gachapon
