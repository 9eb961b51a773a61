#pragma once
// The OS side on this machine: classes and their methods are answered by
// handlers that a local SDK stand-in (or a test) registers. It also plays
// the OS side's message channel: SendToScene may be called from any thread
// and reaches the scene in the next mailbox phase.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/bridge/INativeBridge.hpp"
#include "platform/services/common/MainThreadQueue.hpp"

namespace pimo::platform {

class LocalNativeBridge final : public INativeBridge {
public:
    // `self` is null for static methods.
    using Method = std::function<NativeValue(const NativeObject* self, const NativeArgs& args)>;

    // A call as the bridge saw it; arguments are counted, never kept.
    struct CallRecord {
        std::string className;
        std::string member;  // "<new>", a field or a method name
        std::size_t argumentCount = 0;
    };

    LocalNativeBridge();

    std::optional<NativeObject> NewObject(std::string_view className, const NativeArgs& args = {}) override;
    NativeValue GetStatic(std::string_view className, std::string_view field) override;
    NativeValue Call(const NativeObject& target, std::string_view method, const NativeArgs& args = {}) override;
    NativeValue CallStatic(std::string_view className, std::string_view method, const NativeArgs& args = {}) override;

    // --- the OS side ---
    void DefineClass(std::string_view className);
    void SetMethod(std::string_view className, std::string_view method, Method handler);
    void SetStaticMethod(std::string_view className, std::string_view method, Method handler);
    void SetStaticField(std::string_view className, std::string_view field, NativeValue value);
    // Any thread: delivers `method` (with `text`) to the scene object named
    // `objectName` in the next mailbox phase (of the engine the bridge was
    // last called in); a missing object is logged.
    void SendToScene(std::string objectName, std::string method, std::string text = {});

    const std::vector<CallRecord>& calls() const { return m_calls; }

private:
    struct ClassEntry {
        std::map<std::string, Method, std::less<>> methods;
        std::map<std::string, Method, std::less<>> statics;
        std::map<std::string, NativeValue, std::less<>> fields;
    };
    ClassEntry* FindClass(std::string_view className);

    std::map<std::string, ClassEntry, std::less<>> m_classes;
    std::uint64_t m_nextObjectId = 1;
    std::vector<CallRecord> m_calls;
    MainThreadQueue m_queue;
};

}  // namespace pimo::platform
