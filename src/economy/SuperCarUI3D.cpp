/*
 * Keeps a turning 3D preview of the vehicles and films it into a texture. Setting the manager
 * loads the vehicle data and builds the models. Show then wakes the object, gives the camera a new
 * texture and starts the turning routine, and Hide takes these steps back.
 */
#include "economy/SuperCarUI3D.hpp"

#include "core/IMainGameManager.hpp"
#include "platform/app/Application.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "shell/IUI3DManager.hpp"

namespace pimo {

void SuperCarUI3D::BuildTemplate(platform::GameObject& root) {
    SuperCarUI3D& preview = root.AddComponent<SuperCarUI3D>();
    // Far from the world, looking down a little at the models round the preview's origin.
    root.transform().SetLocalPosition(platform::Vector3(0.0f, -500.0f, 0.0f));
    platform::GameObject& view = root.AddChild("VehicleCamera");
    view.transform().SetLocalPosition(platform::Vector3(0.0f, 2.2f, -5.5f));
    view.transform().SetLocalRotation(platform::Euler(18.0f, 0.0f, 0.0f));
    preview.vehicleCamera = &view.AddComponent<platform::Camera>();
    // A clear background: the vehicle stands on the screen's own.
    preview.vehicleCamera->SetClearFlags(platform::CameraClearFlags::SolidColor);
    preview.vehicleCamera->SetBackgroundColor(platform::Color::Clear);
    root.SetActive(false);
}

// A clone has to film with its own camera, not with the template's.
void SuperCarUI3D::RemapReferences(const platform::CloneMap& map) { map.RemapInPlace(vehicleCamera); }

void SuperCarUI3D::SetUI3DManager(IUI3DManager* ui3DManager) {
    BasicScreenUI3D::SetUI3DManager(ui3DManager);
    manager = ui3DManager;
    InitiateData();
}

void SuperCarUI3D::InitiateData() {
    IMainGameManager* game = manager ? manager->GetMainGameManager() : nullptr;
    dataList = SuperCarDataList::Load(game ? game->assetManager() : nullptr);
    BuildModels();
}

void SuperCarUI3D::BuildModels() {
    // The map is emptied along with the models, because Spin would otherwise go on turning
    // destroyed objects.
    for (auto& [kind, model] : vehicleList)
        if (model && model->scene()) model->scene()->Destroy(*model);
    vehicleList.clear();
    for (const SuperCarVehicle& row : dataList.vehicleList) {
        const std::string path = std::string(kModelPath) + row.vehicle;
        // A kind keeps its first model; a row without a model has none.
        if (vehicleList.contains(row.vehicle) || !platform::Prefabs::Has(path)) continue;
        // Only a model that was really created is stored, so if this fails, a later row of the
        // same kind tries again.
        if (platform::GameObject* model = platform::Prefabs::Instantiate(path, &transform())) vehicleList[row.vehicle] = model;
    }
}

void SuperCarUI3D::Show() {
    // The object must be active before the routine starts, since Spin ends as soon as it finds the
    // object inactive.
    gameObject().SetActive(true);
    rt = platform::RenderTexture::Create(512, 512, 16, platform::RenderTextureFormat::ARGB32);
    rt->Create();
    if (vehicleCamera) vehicleCamera->SetTargetTexture(rt);
    StartRoutine(Spin());
}

void SuperCarUI3D::Hide() {
    gameObject().SetActive(false);
    // The camera and this object both let go of the texture before unused assets are unloaded, so
    // neither still holds it then.
    if (vehicleCamera) vehicleCamera->SetTargetTexture(nullptr);
    rt.reset();
    platform::Application::UnloadUnusedAssets();
}

platform::Routine SuperCarUI3D::Spin() {
    co_await platform::WaitForEndOfFrame();
    // The routine ends with the preview's object: hiding it stops the turning.
    while (gameObject().activeInHierarchy()) {
        // The step is per frame, not per second: at 60 frames a second a full turn takes 6
        // seconds.
        for (auto& [kind, model] : vehicleList)
            if (model) model->transform().Rotate(platform::Vector3(0.0f, 1.0f, 0.0f));
        co_await platform::WaitForEndOfFrame();
    }
}

}  // namespace pimo
