#pragma once
// The engine's bridge to OS-side code (the partner SDK and the like): make
// an object by class name, read a static field, call methods by name with
// boxed arguments. Calls wait for the OS side's answer. Main thread.
//
// The OS side answers asynchronously by messages: each names a scene object
// and one of its named methods (Component::RegisterMethod) with an optional
// text, and is delivered by GameObject::SendMessage in the mailbox phase.
#include <optional>
#include <string_view>

#include "platform/services/bridge/NativeValue.hpp"

namespace pimo::platform {

class INativeBridge {
public:
    // The class of the running player, whose static field "currentActivity"
    // holds the activity; the activity's "getApplicationContext" gives the context.
    static constexpr const char* kPlayerClass = "pimo.app.Player";

    virtual ~INativeBridge() = default;
    // Nothing (logged) when the class is unknown.
    virtual std::optional<NativeObject> NewObject(std::string_view className, const NativeArgs& args = {}) = 0;
    virtual NativeValue GetStatic(std::string_view className, std::string_view field) = 0;
    // A null value (logged) when the method is unknown. Arguments are never logged.
    virtual NativeValue Call(const NativeObject& target, std::string_view method, const NativeArgs& args = {}) = 0;
    virtual NativeValue CallStatic(std::string_view className, std::string_view method,
                                   const NativeArgs& args = {}) = 0;
};

}  // namespace pimo::platform
