#pragma once
// The content bundle manager as its readers see it: stage texts, the
// loaded bundle of an area, and whether a world's content is available.
#include <string>
#include <string_view>

#include "core/IAssetRequest.hpp"
#include "platform/engine/Routine.hpp"

namespace pimo {

class IAssetManager {
public:
    virtual ~IAssetManager() = default;
    // The text of a stage: the "stage" bundle's copy when loaded, else the
    // built-in resource localPath + name; empty when neither exists.
    virtual std::string GetTextAsset(std::string_view name, std::string_view localPath) = 0;
    // Fills the request with the loaded bundle of its name in lower case;
    // finishes in its first step.
    virtual platform::Routine GetObjectAsset(IAssetRequest& request) = 0;
    // True when the built-in template "Prefab/" + name + "/Chunks/ChunkForward"
    // exists, else whether a bundle of that name in lower case is loaded.
    virtual bool IsAssetAvailable(std::string_view name) = 0;
    // Unloads every loaded bundle with every object taken from it (before a restart).
    virtual void UnloadAllAssetBundle() {}
};

}  // namespace pimo
