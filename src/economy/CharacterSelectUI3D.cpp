#include "economy/CharacterSelectUI3D.hpp"

#include "core/Paths.hpp"
#include "economy/CharacterSelectUI.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/RawImage.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

namespace {

bool ShopOpen(IUIManager* ui) {
    platform::GameObject* shop = ui ? IChangeUI::ObjectOf(ui->FindUI(Paths::UI_SHOP)) : nullptr;
    return shop && shop->activeInHierarchy();
}

}  // namespace

std::string_view CharacterSelectUI3D::playanimation(int idcostume) {
    switch (idcostume) {
        case 5002: return "Friendship5";
        case 5003: return "Friendship1c";
        case 5004: return "Friendship7";
        case 5005: return "Friendship3";
        case 5006: return "Friendship8";
        case 5007: return "Friendship1b";
        case 5008: return "Friendship6";
        default: return "Default";
    }
}

void CharacterSelectUI3D::BuildTemplate(platform::GameObject& root) {
    root.AddComponent<CharacterSelectUI3D>();
    platform::GameObject& camera = root.AddChild("Camera");
    auto& lens = camera.AddComponent<platform::Camera>();
    // A clear background: the hero stands on the screen's own.
    lens.SetClearFlags(platform::CameraClearFlags::SolidColor);
    lens.SetBackgroundColor(platform::Color::Clear);
    root.AddChild("VfxCharacterSelect").SetActive(false);
}

void CharacterSelectUI3D::Awake() {
    s_instance = this;
    _uiCamera = gameObject().GetComponentInChildren<platform::Camera>(true);
    if (platform::Transform* vfx = transform().Find("VfxCharacterSelect")) _vfxCharacterSelect = &vfx->gameObject();
    LoadMaterial();
}

void CharacterSelectUI3D::LoadMaterial() {
    _allMaterialCostume.clear();
    for (int i = 1; i <= CharacterSelectUI::kCostumeCount; ++i) {
        platform::MaterialPtr material = platform::Material::Load(std::string(kCostumePath) + "500" + std::to_string(i));
        _allMaterialCostume.push_back(material ? std::make_shared<platform::Material>(*material) : nullptr);
    }
}

platform::GameObject* CharacterSelectUI3D::FindInScene(std::string_view path) const {
    platform::Scene* scene = gameObject().scene();
    if (!scene) return nullptr;
    const std::size_t slash = path.find('/');
    platform::GameObject* root = scene->Find(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    platform::Transform* child = root->transform().Find(path.substr(slash + 1));
    return child ? &child->gameObject() : nullptr;
}

void CharacterSelectUI3D::SetRunCameraActive(bool active) {
    if (platform::GameObject* camera = FindInScene(kRunCameraPath)) camera->SetActive(active);
}

void CharacterSelectUI3D::Init3D() {
    _rt = platform::RenderTexture::Create(std::max(1, platform::Screen::width()), std::max(1, platform::Screen::height()),
                                          16, platform::RenderTextureFormat::ARGB32);
    if (_uiCamera) _uiCamera->SetTargetTexture(_rt);
}

void CharacterSelectUI3D::Show() {
    Init3D();
    gameObject().SetActive(true);
    SetRunCameraActive(false);
    _runCharBody = _runCharHead = nullptr;
    if (platform::GameObject* hero = FindInScene(kRunHeroPath)) {
        if (platform::Transform* body = hero->transform().Find("Body"))
            _runCharBody = body->gameObject().GetComponent<platform::Renderer>();
        if (platform::Transform* head = hero->transform().Find("Head"))
            _runCharHead = head->gameObject().GetComponent<platform::Renderer>();
    }
    SetCostumeSelected(0);
}

void CharacterSelectUI3D::Hide() {
    SetRunCameraActive(true);
    gameObject().SetActive(false);
    if (_uiCamera) _uiCamera->SetTargetTexture(nullptr);
    _rt.reset();
    if (CharacterSelectUI* screen = CharacterSelectUI::instance())
        if (platform::RawImage* picture = screen->widgets().avatarRt) picture->SetTexture(nullptr);
}

void CharacterSelectUI3D::SetCostumeSelected(int) {
    if (ShopOpen(m_uiManager)) return;
    const int id = CharacterSelectUI::StoredCostume();
    m_fullBodyState = std::string(playanimation(id));
    m_bodyMaterial = platform::Material::Load(std::string(kCostumePath) + std::to_string(id));
    m_headMaterial = platform::Material::Load(std::string(kCostumePath) + std::to_string(id));
}

void CharacterSelectUI3D::ViewCostume(int id, int row, bool owned) {
    m_fullBodyState = std::string(playanimation(id));
    platform::MaterialPtr material =
        row >= 0 && static_cast<std::size_t>(row) < _allMaterialCostume.size() ? _allMaterialCostume[row] : nullptr;
    // The grey of a costume not owned goes on a copy: the shared costume material stays as it is.
    if (material && !owned) {
        material = std::make_shared<platform::Material>(*material);
        material->SetColor("_Color", platform::Color(0.5f, 0.5f, 0.5f, 1.0f));
    }
    m_bodyMaterial = material;
    m_headMaterial = material;
}

void CharacterSelectUI3D::SelectCostume(int row) {
    m_fullBodyState = "Friendship4";
    if (row >= 0 && static_cast<std::size_t>(row) < _allMaterialCostume.size()) {
        const platform::MaterialPtr& material = _allMaterialCostume[row];
        m_bodyMaterial = m_headMaterial = material;
        if (material && _runCharBody) _runCharBody->SetSharedMaterial(material);
        if (material && _runCharHead) _runCharHead->SetSharedMaterial(material);
    }
    if (_vfxCharacterSelect) _vfxCharacterSelect->SetActive(true);
}

}  // namespace pimo
