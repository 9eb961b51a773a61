#pragma once
// The costume preview ("CharacterSelect/CharacterSelectUI_3D"): a camera of
// its own films the preview hero into a picture the costume screen shows, in
// the viewed costume (the hero's figure, "PreviewHero/Figure") and animation
// state; selecting also dresses the run's hero. The run camera is off while
// the preview shows.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Material.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

namespace platform {
class Camera;
class RenderTexture;
}  // namespace platform

class CharacterSelectUI3D final : public BasicScreenUI {
public:
    PIMO_COMPONENT(CharacterSelectUI3D)

    static constexpr std::string_view kCostumePath = "Character/CharacterSelect/Costume/";
    static constexpr std::string_view kRunHeroPath = "PlayerCharacter(Clone)/Pimo(Clone)/Figure";
    static constexpr int kPictureSize = 512;
    static constexpr std::string_view kRunCameraPath = "PlayerCharacter(Clone)/Main Camera";

    static CharacterSelectUI3D* instance() { return s_instance; }
    // The animation state the preview plays for a costume.
    static std::string_view playanimation(int idcostume);

    // Builds the screen template: the preview's camera.
    static void BuildTemplate(platform::GameObject& root);

    void Show() override;
    void Hide() override;
    void Init3D();
    // Dresses the preview in the stored costume (not while the shop is open).
    void SetCostumeSelected(int number);
    // The costume screen views costume `id` at row `row`; one not owned shows grey.
    void ViewCostume(int id, int row, bool owned);
    // The costume screen selects row `row`: the run's hero wears it at once.
    void SelectCostume(int row);
    const std::shared_ptr<platform::RenderTexture>& GetRenderTexture() const { return _rt; }

    // What the preview shows, for the costume screen and tests.
    const std::string& fullBodyState() const { return m_fullBodyState; }
    const platform::MaterialPtr& bodyMaterial() const { return m_bodyMaterial; }
    const platform::MaterialPtr& headMaterial() const { return m_headMaterial; }
    const std::vector<platform::MaterialPtr>& costumeMaterials() const { return _allMaterialCostume; }
    platform::GameObject* previewFigure() const { return _previewFigure; }
    int previewCostume() const { return m_previewCostume; }

    void Awake() override;

private:
    void LoadMaterial();
    void SetRunCameraActive(bool active);
    platform::GameObject* FindInScene(std::string_view path) const;
    // Dresses a hero figure in costume `id`, in greys when not owned.
    void Dress(platform::GameObject* figure, int id, bool owned);

    static inline CharacterSelectUI3D* s_instance = nullptr;

    std::vector<platform::MaterialPtr> _allMaterialCostume;
    std::shared_ptr<platform::RenderTexture> _rt;
    platform::Camera* _uiCamera = nullptr;
    platform::GameObject* _vfxCharacterSelect = nullptr;
    platform::GameObject* _previewFigure = nullptr;
    int m_previewCostume = 5001;
    std::string m_fullBodyState = "Default";
    platform::MaterialPtr m_bodyMaterial;
    platform::MaterialPtr m_headMaterial;
};

}  // namespace pimo
