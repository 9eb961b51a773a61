#pragma once
// The super car preview ("SuperCarUI3D"): one model per vehicle kind of the
// super car data, turning 1 degree a frame about its own up axis while the
// preview shows, filmed by a camera of its own into a 512 x 512 picture that
// the super car screen shows.
#include <map>
#include <memory>
#include <string>

#include "core/SuperCarData.hpp"
#include "platform/engine/Routine.hpp"
#include "shell/BasicScreenUI3D.hpp"

namespace pimo {

namespace platform {
class Camera;
class RenderTexture;
}  // namespace platform

class SuperCarUI3D final : public BasicScreenUI3D {
public:
    PIMO_COMPONENT(SuperCarUI3D)

    static constexpr std::string_view kModelPath = "SuperCar/Models/";

    // Builds the screen template: the camera, placed to look at the models.
    static void BuildTemplate(platform::GameObject& root);

    void SetUI3DManager(IUI3DManager* manager) override;
    // Creates one model per vehicle row whose model exists; rows without one are skipped.
    void InitiateData();
    // The models of the data held now (the old ones go).
    void BuildModels();
    void Show() override;
    void Hide() override;
    const std::shared_ptr<platform::RenderTexture>& GetRenderTexture() const { return rt; }

    platform::Camera* vehicleCamera = nullptr;
    IUI3DManager* manager = nullptr;
    SuperCarDataList dataList;
    std::shared_ptr<platform::RenderTexture> rt;
    std::map<std::string, platform::GameObject*> vehicleList;  // by vehicle kind; children of the preview

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine Spin();
};

}  // namespace pimo
