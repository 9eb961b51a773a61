#pragma once
// The partner sign-in button: when it first starts it configures the partner
// bridge with the game's live settings, starts the partner statistics, and
// wires its press to the partner sign-in (with the analytics select-content
// event). After a successful sign-in it stores the partner user id under
// "orvel_id" and a copy of the user's profile under "v+_nickname", "v+_email"
// and "v+_phone". Its handlers leave the bridge when it is destroyed.
#include <string>
#include <vector>

#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class Button;
}

class VeltaPimoLogin final : public platform::Component {
public:
    PIMO_COMPONENT(VeltaPimoLogin)

    platform::Button* loginButton = nullptr;  // set by the layout
    std::string VInfoJson;                    // the user information of the last sign-in

    // The component that started last.
    static inline VeltaPimoLogin* instance = nullptr;

    void AssignButtonAction();
    void AssignCallback();
    void OnAuthSuccess(const std::string& tokenStrings);

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    std::vector<int> m_handlers;  // ids in the bridge's lists: initialized, start, error, cancel, success, failure, sign-out
};

}  // namespace pimo
