/*
 * Answers bridge calls from a table of classes, each with its own methods, static methods and
 * static fields. A call first attaches the queue and records itself, then looks up its class and
 * member; a failed lookup logs a warning and gives an empty result. Registration fills the same
 * table and leaves no call record. Messages go the other way: SendToScene posts to the queue, and
 * the scene is searched only on delivery.
 */
#include "platform/services/bridge/LocalNativeBridge.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"

namespace pimo::platform {

namespace {
constexpr const char* kActivityClass = "pimo.app.Activity";
constexpr const char* kContextClass = "pimo.app.Context";
}  // namespace

LocalNativeBridge::LocalNativeBridge() {
    // The player, its activity and the application context.
    DefineClass(kContextClass);
    DefineClass(kActivityClass);
    // The class must be defined first: NewObject returns nothing for an unknown class, and the
    // result is dereferenced unchecked. The same holds for the activity below.
    const NativeObject context = *NewObject(kContextClass);
    // The handler holds a copy of the context, so repeated calls return the same object id, 1; the
    // activity gets 2.
    SetMethod(kActivityClass, "getApplicationContext", [context](const NativeObject*, const NativeArgs&) {
        return NativeValue(context);
    });
    DefineClass(kPlayerClass);
    SetStaticField(kPlayerClass, "currentActivity", *NewObject(kActivityClass));
    // Drops the two "<new>" records made above, so calls() starts empty.
    m_calls.clear();
}

// Null for an unknown class. The map keeps its entries in place, so adding other classes does not
// invalidate the pointer.
LocalNativeBridge::ClassEntry* LocalNativeBridge::FindClass(std::string_view className) {
    const auto it = m_classes.find(className);
    return it == m_classes.end() ? nullptr : &it->second;
}

std::optional<NativeObject> LocalNativeBridge::NewObject(std::string_view className, const NativeArgs& args) {
    m_queue.Attach();
    // Recorded before the lookup, so calls that fail appear in calls() too.
    m_calls.push_back({std::string(className), "<new>", args.size()});
    if (!FindClass(className)) {
        Log::Warning("Native bridge: no class " + std::string(className));
        return std::nullopt;
    }
    // No handler runs for a new object, and its arguments are only counted. The id rises with each
    // success; a failed call uses none.
    return NativeObject{m_nextObjectId++, std::string(className)};
}

NativeValue LocalNativeBridge::GetStatic(std::string_view className, std::string_view field) {
    m_queue.Attach();
    m_calls.push_back({std::string(className), std::string(field), 0});
    // An unknown class and an unknown field end in the same warning.
    if (ClassEntry* entry = FindClass(className))
        if (const auto it = entry->fields.find(field); it != entry->fields.end()) return it->second;
    Log::Warning("Native bridge: no static field " + std::string(className) + "." + std::string(field));
    return {};
}

NativeValue LocalNativeBridge::Call(const NativeObject& target, std::string_view method, const NativeArgs& args) {
    m_queue.Attach();
    m_calls.push_back({target.className, std::string(method), args.size()});
    // A method registered with an empty handler counts as unknown, since calling an empty
    // std::function would throw.
    if (ClassEntry* entry = FindClass(target.className))
        if (const auto it = entry->methods.find(method); it != entry->methods.end() && it->second)
            return it->second(&target, args);
    Log::Warning("Native bridge: no method " + target.className + "." + std::string(method));
    return {};
}

NativeValue LocalNativeBridge::CallStatic(std::string_view className, std::string_view method,
                                          const NativeArgs& args) {
    m_queue.Attach();
    m_calls.push_back({std::string(className), std::string(method), args.size()});
    // Looks only in the static table, so a method set with SetMethod is not found here.
    if (ClassEntry* entry = FindClass(className))
        if (const auto it = entry->statics.find(method); it != entry->statics.end() && it->second)
            return it->second(nullptr, args);
    Log::Warning("Native bridge: no static method " + std::string(className) + "." + std::string(method));
    return {};
}

// Defining a class again leaves its registered members as they are.
void LocalNativeBridge::DefineClass(std::string_view className) { m_classes.try_emplace(std::string(className)); }

void LocalNativeBridge::SetMethod(std::string_view className, std::string_view method, Method handler) {
    // Creates the class if needed, so DefineClass need not come first; a handler already under
    // this name is replaced.
    m_classes[std::string(className)].methods.insert_or_assign(std::string(method), std::move(handler));
}

void LocalNativeBridge::SetStaticMethod(std::string_view className, std::string_view method, Method handler) {
    m_classes[std::string(className)].statics.insert_or_assign(std::string(method), std::move(handler));
}

void LocalNativeBridge::SetStaticField(std::string_view className, std::string_view field, NativeValue value) {
    m_classes[std::string(className)].fields.insert_or_assign(std::string(field), std::move(value));
}

void LocalNativeBridge::SendToScene(std::string objectName, std::string method, std::string text) {
    // The closure owns its texts, so nothing of the sending thread's has to outlive this call.
    m_queue.Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        // Looked up on delivery, so an object created after the send can still receive the
        // message. With no current engine, the message is dropped with the same warning as for a
        // missing object.
        Engine* engine = Engine::TryCurrent();
        GameObject* target = engine ? engine->scene().Find(objectName) : nullptr;
        if (!target) {
            Log::Warning("Native bridge: no scene object \"" + objectName + "\" for message " + method);
            return;
        }
        target->SendMessage(method, text);
    });
}

}  // namespace pimo::platform
