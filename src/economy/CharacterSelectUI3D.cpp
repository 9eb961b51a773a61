/*
 * Builds and drives the 3D preview of a costume: a hero figure standing in its own spot in the
 * world, filmed by a camera that draws into a render texture. Show creates the texture, turns the
 * run camera off and dresses the hero in the stored costume; Hide undoes the first two. In
 * between, ViewCostume changes only the preview, while SelectCostume also dresses the run's hero.
 * Awake must come first, since it finds the children that BuildTemplate laid down and fills the
 * material list that rows index.
 */
#include "economy/CharacterSelectUI3D.hpp"

#include "core/IHeroFigures.hpp"
#include "core/Paths.hpp"
#include "economy/CharacterSelectUI.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/RawImage.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

namespace {

// False when there is no manager, no shop object, or a shop that is inactive itself or under an
// inactive parent.
bool ShopOpen(IUIManager* ui) {
    platform::GameObject* shop = ui ? IChangeUI::ObjectOf(ui->FindUI(Paths::UI_SHOP)) : nullptr;
    return shop && shop->activeInHierarchy();
}

}  // namespace

// Ids without a case of their own, such as 5001 and 5009, get "Default".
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
    // Far from the world the home camera sees (and from the other 3D views).
    root.transform().SetLocalPosition(platform::Vector3(-40.0f, -500.0f, 0.0f));
    // The preview hero, turned to the camera, in the classic costume until a costume is viewed.
    platform::GameObject& stand = root.AddChild("PreviewHero");
    stand.transform().SetLocalEulerAngles(platform::Vector3(0.0f, 180.0f, 0.0f));
    if (IHeroFigures* figures = IHeroFigures::Instance()) figures->BuildFigure(stand, CharacterSelectUI::kDefaultCostume);
    platform::GameObject& camera = root.AddChild("Camera");
    camera.transform().SetLocalPosition(platform::Vector3(0.0f, 1.1f, -4.4f));
    auto& lens = camera.AddComponent<platform::Camera>();
    lens.SetFieldOfView(36.0f);
    // A clear background: the hero stands on the screen's own.
    lens.SetClearFlags(platform::CameraClearFlags::SolidColor);
    lens.SetBackgroundColor(platform::Color::Clear);
    root.AddChild("VfxCharacterSelect").SetActive(false);
}

// The lookups go by child name, so the names here and in BuildTemplate must change together. A
// child that isn't found leaves its pointer unset, and later uses check for that.
void CharacterSelectUI3D::Awake() {
    s_instance = this;
    _uiCamera = gameObject().GetComponentInChildren<platform::Camera>(true);
    if (platform::Transform* vfx = transform().Find("VfxCharacterSelect")) _vfxCharacterSelect = &vfx->gameObject();
    if (platform::Transform* figure = transform().Find("PreviewHero/Figure")) _previewFigure = &figure->gameObject();
    LoadMaterial();
}

void CharacterSelectUI3D::LoadMaterial() {
    _allMaterialCostume.clear();
    // The id is "500" plus one digit: i = 4 gives "5004", stored at index 3. A count above nine
    // would break this, as i = 10 gives "50010".
    for (int i = 1; i <= CharacterSelectUI::kCostumeCount; ++i) {
        platform::MaterialPtr material = platform::Material::Load(std::string(kCostumePath) + "500" + std::to_string(i));
        // A material that fails to load still takes a null slot, so that index and catalogue row
        // stay in step.
        _allMaterialCostume.push_back(material ? std::make_shared<platform::Material>(*material) : nullptr);
    }
}

platform::GameObject* CharacterSelectUI3D::FindInScene(std::string_view path) const {
    platform::Scene* scene = gameObject().scene();
    if (!scene) return nullptr;
    // Splits at the first slash only: "A/B/C" looks up the root "A", then the path "B/C" below it.
    // Without a slash the whole path is the root's name.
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
    // Square, as the screen's picture.
    _rt = platform::RenderTexture::Create(kPictureSize, kPictureSize, 16, platform::RenderTextureFormat::ARGB32);
    _rt->Create();
    if (_uiCamera) _uiCamera->SetTargetTexture(_rt);
}

void CharacterSelectUI3D::Show() {
    Init3D();
    gameObject().SetActive(true);
    SetRunCameraActive(false);
    SetCostumeSelected(0);
}

void CharacterSelectUI3D::Hide() {
    SetRunCameraActive(true);
    gameObject().SetActive(false);
    // The camera lets go of the texture before the reference here is dropped, and the picture is
    // cleared too, so neither keeps pointing at it.
    if (_uiCamera) _uiCamera->SetTargetTexture(nullptr);
    _rt.reset();
    if (CharacterSelectUI* screen = CharacterSelectUI::instance())
        if (platform::RawImage* picture = screen->widgets().avatarRt) picture->SetTexture(nullptr);
}

// The argument is ignored; the stored preference decides the costume. While the shop is open
// nothing changes, materials and pose name included.
void CharacterSelectUI3D::SetCostumeSelected(int) {
    if (ShopOpen(m_uiManager)) return;
    const int id = CharacterSelectUI::StoredCostume();
    m_fullBodyState = std::string(playanimation(id));
    m_bodyMaterial = platform::Material::Load(std::string(kCostumePath) + std::to_string(id));
    m_headMaterial = platform::Material::Load(std::string(kCostumePath) + std::to_string(id));
    Dress(_previewFigure, id, true);
}

void CharacterSelectUI3D::Dress(platform::GameObject* figure, int id, bool owned) {
    if (figure)
        if (IHeroFigures* figures = IHeroFigures::Instance()) figures->DressFigure(*figure, id, owned);
    // Only the preview's costume is recorded, so dressing the run's hero leaves this id alone.
    if (figure == _previewFigure) m_previewCostume = id;
}

// A row outside the list clears both materials, yet the figure is still dressed by id.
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
    Dress(_previewFigure, id, owned);
}

void CharacterSelectUI3D::SelectCostume(int row) {
    m_fullBodyState = "Friendship4";
    // A row outside the list keeps the previous materials, unlike in ViewCostume.
    if (row >= 0 && static_cast<std::size_t>(row) < _allMaterialCostume.size()) {
        const platform::MaterialPtr& material = _allMaterialCostume[row];
        m_bodyMaterial = m_headMaterial = material;
    }
    // The run's hero and the preview wear it at once.
    const int id = CharacterSelectUI::kDefaultCostume + row;
    // Row 3 gives 5004, the same costume as material index 3. Both figures are dressed as owned,
    // whatever the preview showed before.
    Dress(FindInScene(kRunHeroPath), id, true);
    Dress(_previewFigure, id, true);
    if (_vfxCharacterSelect) _vfxCharacterSelect->SetActive(true);
}

}  // namespace pimo
