#pragma once
// A choice from a list of options (text and an optional image). A click
// opens the list: a child object "Dropdown List" with its own canvas (drawn
// over everything), a CanvasGroup, a ScrollRect and one toggle per option,
// plus a transparent "Blocker" over the whole canvas that closes the list
// when tapped. Choosing an option sets the value and closes the list. A
// closed list fades out and is destroyed 0.15 s (real time) later; when the
// dropdown is switched off meanwhile, the closed list stays behind, and the
// dropdown does not open again until it is gone.
//
// The list is built from `listTemplate` when one is set (an inactive child
// holding a ScrollRect and one item with a Toggle; `itemText` and
// `itemImage` are the item's label and picture), otherwise from a plain
// built-in layout of `itemHeight` rows.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Weak.hpp"
#include "platform/ui/PointerHandlers.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/UiEvent.hpp"

namespace pimo::platform {

class GameObject;
class Image;
class RectTransform;
class Routine;
class Text;

class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    PIMO_COMPONENT(Dropdown)

    struct OptionData {
        std::string text;
        std::shared_ptr<const Sprite> image;  // may be empty
    };

    static constexpr double kCloseSeconds = 0.15;
    static constexpr int kListSortingOrder = 30000;

    Dropdown() = default;
    Dropdown(const Dropdown& other);

    const std::vector<OptionData>& options() const { return m_options; }
    // Empties the list; the value goes back to 0 (without the change event).
    void ClearOptions();
    void AddOption(OptionData option);
    void AddOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);

    int value() const { return m_value; }
    // Clamped to the options; the change event runs when the value changed.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    UiEvent<int>& onValueChanged() { return m_onValueChanged; }

    // The caption shows the chosen option's text and image.
    Text* captionText() const { return m_captionText; }
    void SetCaptionText(Text* text) { m_captionText = text; }
    Image* captionImage() const { return m_captionImage; }
    void SetCaptionImage(Image* image) { m_captionImage = image; }
    void RefreshShownValue();

    RectTransform* listTemplate() const { return m_template; }
    void SetListTemplate(RectTransform* listTemplate) { m_template = listTemplate; }
    Text* itemText() const { return m_itemText; }
    void SetItemText(Text* text) { m_itemText = text; }
    Image* itemImage() const { return m_itemImage; }
    void SetItemImage(Image* image) { m_itemImage = image; }
    float itemHeight() const { return m_itemHeight; }
    void SetItemHeight(float height) { m_itemHeight = height; }

    // Opens the list (nothing while not interactable or while a list exists).
    void Show();
    // Closes the open list.
    void Hide();
    bool IsExpanded() const { return m_expanded; }
    // The list object while it exists (open or closing), else nullptr.
    GameObject* list() const { return m_list.get(); }

    void OnPointerClick(PointerEventData& event) override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override;

private:
    GameObject& BuildList();
    GameObject& BuildPlainList();
    void AddItems(GameObject& list);
    void SelectItem(int index);
    void RemoveBlocker();
    Routine CloseList(Weak<GameObject> list);

    std::vector<OptionData> m_options;
    int m_value = 0;
    Text* m_captionText = nullptr;   // borrowed
    Image* m_captionImage = nullptr; // borrowed
    RectTransform* m_template = nullptr;  // borrowed, a child
    Text* m_itemText = nullptr;      // borrowed, inside the template
    Image* m_itemImage = nullptr;    // borrowed, inside the template
    float m_itemHeight = 60.0f;
    Weak<GameObject> m_list;
    Weak<GameObject> m_blocker;
    bool m_expanded = false;
    UiEvent<int> m_onValueChanged;
};

}  // namespace pimo::platform
