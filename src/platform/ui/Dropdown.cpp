/*
 * Keeps a list of options with one chosen index and, while open, a temporary tree of scene objects
 * to pick from. Show builds a blocker and a list, and each row's toggle leads back through
 * SelectItem to SetValue and Hide. Hide removes the blocker at once but may leave the list alive
 * for a short delay, so m_list (the object exists) and m_expanded (it is open) are separate
 * states. The listeners hold the dropdown weakly, because they live on other objects.
 */
#include "platform/ui/Dropdown.hpp"

#include <algorithm>

#include "platform/engine/Routine.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"

namespace pimo::platform {

namespace {
// "a/b/c" from `root` down to `object`; empty when `object` is `root`.
std::string PathBelow(const GameObject& root, const GameObject& object) {
    // The path grows from the object upwards, each parent's name going in front. `root` must be an
    // ancestor or the object itself; otherwise the walk runs to the top of the tree and every name
    // on the way ends up in the path.
    std::string path;
    for (const Transform* t = &object.transform(); t && t != &root.transform(); t = t->parent())
        path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
    return path;
}

// The counterpart of PathBelow: an empty path means `root` itself. Null when the path leads
// nowhere or the object there has no T.
template <class T>
T* FindBelow(GameObject& root, const std::string& path) {
    Transform* t = path.empty() ? &root.transform() : root.transform().Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

// Anchors on the parent's opposite corners and no size of its own make the rect follow the
// parent's size.
RectTransform& Stretch(GameObject& object) {
    RectTransform& rect = RectTransform::Ensure(object);
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetSizeDelta(Vector2(0.0f));
    rect.SetAnchoredPosition(Vector2(0.0f));
    return rect;
}

// A row at the top of its parent, `height` tall, `index` rows down.
RectTransform& TopRow(GameObject& object, float height, int index) {
    RectTransform& rect = RectTransform::Ensure(object);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, height});
    // y points up, so rows go down in negative steps: with height 60, index 2 sits at -120.
    rect.SetAnchoredPosition({0.0f, -height * static_cast<float>(index)});
    return rect;
}
}  // namespace

// The open list, the blocker, the expanded flag and the listeners of the change event are left
// out, so a copy starts closed and unobserved. The borrowed pointers are copied as they are and
// pass through the clone map later, in RemapReferences.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      m_options(other.m_options),
      m_value(other.m_value),
      m_captionText(other.m_captionText),
      m_captionImage(other.m_captionImage),
      m_template(other.m_template),
      m_itemText(other.m_itemText),
      m_itemImage(other.m_itemImage),
      m_itemHeight(other.m_itemHeight) {}

void Dropdown::ClearOptions() {
    m_options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::AddOption(OptionData option) {
    m_options.push_back(std::move(option));
    // The first option added to an empty dropdown is at once the chosen one, as the value is
    // already 0, so the caption has to follow.
    RefreshShownValue();
}

void Dropdown::AddOptions(std::vector<OptionData> options) {
    for (OptionData& option : options) m_options.push_back(std::move(option));
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) m_options.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    const int old = m_value;
    SetValueWithoutNotify(value);
    // Compares the value after clamping: with three options and value 2, SetValue(9) ends at 2
    // again and no event runs.
    if (m_value != old) m_onValueChanged.Invoke(m_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // The empty case is split off because std::clamp must not get an upper bound (-1) below its
    // lower one.
    m_value = m_options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(m_options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The index needs no check here: SetValueWithoutNotify clamps it, ClearOptions resets it, and
    // otherwise the options only grow.
    const OptionData* shown = m_options.empty() ? nullptr : &m_options[static_cast<std::size_t>(m_value)];
    if (m_captionText) m_captionText->SetText(shown ? shown->text : std::string());
    if (m_captionImage) {
        m_captionImage->SetSprite(shown ? shown->image : nullptr);
        // An image without a sprite would draw its plain shape, so it is switched off instead.
        m_captionImage->SetEnabled(m_captionImage->sprite() != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) Show();
}

void Dropdown::Show() {
    // m_list stays set while a closed list waits for its destruction, so a click in that time
    // opens nothing.
    if (!IsInteractable() || m_list.get() || !gameObject().scene()) return;
    Scene& scene = *gameObject().scene();

    // Above everything: the blocker over the whole interface, the list over the blocker.
    Canvas* root = nullptr;
    // There is no break on purpose of the result: the last canvas found is the outermost one, and
    // the blocker must cover all of it. Without a canvas no blocker is made.
    for (Transform* t = &transform(); t; t = t->parent())
        if (Canvas* canvas = t->gameObject().GetComponent<Canvas>()) root = canvas;
    if (root) {
        GameObject& blocker = scene.CreateObject("Blocker", &root->transform());
        Stretch(blocker);
        Canvas& layer = blocker.AddComponent<Canvas>();
        layer.SetSortingOrder(kListSortingOrder - 1);
        layer.SetOverrideSorting(true);
        // Clear but still a raycast target, which is what lets the button receive taps.
        blocker.AddComponent<Image>().SetColor(Color::Clear);
        blocker.AddComponent<Button>().onClick().AddListener([self = Weak<Dropdown>(this)] {
            if (Dropdown* dropdown = self.get()) dropdown->Hide();
        });
        m_blocker = &blocker;
    }

    GameObject& list = BuildList();
    // Hide makes the closing list invisible and untouchable through this group. A template may
    // bring its own group or canvas, which is then reused.
    if (!list.GetComponent<CanvasGroup>()) list.AddComponent<CanvasGroup>();
    Canvas* layer = list.GetComponent<Canvas>();
    if (!layer) layer = &list.AddComponent<Canvas>();
    layer->SetSortingOrder(kListSortingOrder);
    layer->SetOverrideSorting(true);
    m_list = &list;
    m_expanded = true;
}

GameObject& Dropdown::BuildList() {
    if (!m_template) return BuildPlainList();
    GameObject& list = gameObject().scene()->Instantiate(m_template->gameObject(), &transform());
    list.SetName("Dropdown List");
    list.SetActive(true);
    AddItems(list);
    return list;
}

// Takes one item of the cloned list as the pattern, copies it once per option, then switches the
// pattern off and resizes the content to hold all rows.
void Dropdown::AddItems(GameObject& list) {
    // The item is the toggle around the item label (or the first toggle of
    // the list); the label and picture are found in each copy by their path.
    const GameObject& source = m_template->gameObject();
    const Toggle* templateItem = m_itemText ? m_itemText->gameObject().GetComponentInParent<Toggle>() : nullptr;
    // The item pointers lead into the template, while `list` is a clone of it, so the item's path
    // in the template is followed again in the clone.
    Toggle* prototype = templateItem ? FindBelow<Toggle>(list, PathBelow(source, templateItem->gameObject())) : nullptr;
    if (!prototype) {
        std::vector<Toggle*> toggles = list.GetComponentsInChildren<Toggle>(true);
        if (!toggles.empty()) prototype = toggles.front();
    }
    if (!prototype) {
        Log::Warning("Dropdown \"" + gameObject().name() + "\": the list template has no item toggle");
        // Show still opens the list after this, only without rows made from the options.
        return;
    }
    // An empty path can also mean that the label sits on the toggle's own object, so the loop
    // tests the pointers and not the path.
    const std::string textPath =
        m_itemText && templateItem ? PathBelow(templateItem->gameObject(), m_itemText->gameObject()) : std::string();
    const std::string imagePath =
        m_itemImage && templateItem ? PathBelow(templateItem->gameObject(), m_itemImage->gameObject()) : std::string();

    GameObject& itemSource = prototype->gameObject();
    RectTransform* sourceRect = itemSource.GetComponent<RectTransform>();
    const float rowHeight = sourceRect ? sourceRect->size().y : m_itemHeight;
    const Vector2 first = sourceRect ? sourceRect->anchoredPosition() : Vector2(0.0f);
    Transform* content = itemSource.transform().parent();

    for (std::size_t i = 0; i < m_options.size(); ++i) {
        GameObject& item = gameObject().scene()->Instantiate(itemSource, content);
        item.SetName("Item " + std::to_string(i) + ": " + m_options[i].text);
        item.SetActive(true);
        // With a first row at y -10 and rows 40 high, row 2 lands at -10 - 80 = -90.
        if (RectTransform* rect = item.GetComponent<RectTransform>())
            rect->SetAnchoredPosition(first - Vector2(0.0f, rowHeight * static_cast<float>(i)));
        if (m_itemText && templateItem)
            if (Text* label = FindBelow<Text>(item, textPath)) label->SetText(m_options[i].text);
        if (m_itemImage && templateItem)
            if (Image* picture = FindBelow<Image>(item, imagePath)) {
                picture->SetSprite(m_options[i].image);
                picture->SetEnabled(m_options[i].image != nullptr);
            }
        Toggle* toggle = item.GetComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == m_value);
        // The bool is ignored, so switching a row off is a choice too: doing that to the current
        // row closes the list, and SetValue stays silent because nothing changed.
        toggle->onValueChanged().AddListener([self = Weak<Dropdown>(this), i](bool) {
            if (Dropdown* dropdown = self.get()) dropdown->SelectItem(static_cast<int>(i));
        });
    }
    itemSource.SetActive(false);
    if (content)
        if (RectTransform* contentRect = content->gameObject().GetComponent<RectTransform>())
            contentRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                                   rowHeight * static_cast<float>(m_options.size()));
}

GameObject& Dropdown::BuildPlainList() {
    Scene& scene = *gameObject().scene();
    const int count = static_cast<int>(m_options.size());
    // Between one and six rows are visible: ten options of height 60 give a list 360 high over
    // content 600 high, and no options still leave one empty row.
    const float height = m_itemHeight * static_cast<float>(std::clamp(count, 1, 6));

    GameObject& list = scene.CreateObject("Dropdown List", &transform());
    RectTransform& listRect = RectTransform::Ensure(list);
    // Anchored to the dropdown's bottom edge with the pivot at its own top, the list hangs below
    // the dropdown at the same width.
    listRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    listRect.SetPivot({0.5f, 1.0f});
    listRect.SetSizeDelta({0.0f, height});
    listRect.SetAnchoredPosition(Vector2(0.0f));
    list.AddComponent<Image>();
    ScrollRect& scroll = list.AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);

    GameObject& viewport = scene.CreateObject("Viewport", &list.transform());
    RectTransform& viewportRect = Stretch(viewport);
    viewport.AddComponent<RectMask2D>();
    GameObject& content = scene.CreateObject("Content", &viewport.transform());
    RectTransform& contentRect = TopRow(content, m_itemHeight * static_cast<float>(count), 0);
    scroll.SetViewport(&viewportRect);
    scroll.SetContent(&contentRect);

    for (int i = 0; i < count; ++i) {
        const OptionData& option = m_options[static_cast<std::size_t>(i)];
        GameObject& item = scene.CreateObject("Item " + std::to_string(i) + ": " + option.text, &content.transform());
        TopRow(item, m_itemHeight, i);
        Image& background = item.AddComponent<Image>();
        // Invisible, yet it makes the whole row a target for touches.
        background.SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
        Toggle& toggle = item.AddComponent<Toggle>();
        toggle.SetTargetGraphic(&background);
        GameObject& label = scene.CreateObject("Item Label", &item.transform());
        Stretch(label);
        label.AddComponent<Text>().SetText(option.text);
        if (option.image) {
            GameObject& picture = scene.CreateObject("Item Image", &item.transform());
            RectTransform& pictureRect = RectTransform::Ensure(picture);
            pictureRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
            pictureRect.SetSizeDelta(Vector2(m_itemHeight));
            pictureRect.SetAnchoredPosition({m_itemHeight * 0.5f, 0.0f});
            picture.AddComponent<Image>().SetSprite(option.image);
        }
        toggle.SetIsOnWithoutNotify(i == m_value);
        toggle.onValueChanged().AddListener([self = Weak<Dropdown>(this), i](bool) {
            if (Dropdown* dropdown = self.get()) dropdown->SelectItem(i);
        });
    }
    return list;
}

void Dropdown::SelectItem(int index) {
    // The value is set first, so listeners of the change event run while the list is still open.
    SetValue(index);
    Hide();
}

void Dropdown::RemoveBlocker() {
    if (GameObject* blocker = m_blocker.get(); blocker && !blocker->IsDestroyed()) {
        // Switched off first, so that it stops taking taps whenever the destruction takes effect.
        blocker->SetActive(false);
        if (Scene* scene = blocker->scene()) scene->Destroy(*blocker);
    }
    m_blocker.Reset();
}

void Dropdown::Hide() {
    // Comes before the early return, so the blocker goes even when the list is gone or already
    // closing.
    RemoveBlocker();
    GameObject* list = m_list.get();
    if (!list || !m_expanded) return;
    // Cleared before the routine starts, so a second Hide during the delay does not start another
    // one.
    m_expanded = false;
    if (CanvasGroup* group = list->GetComponent<CanvasGroup>()) {
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    if (isActiveAndEnabled())
        StartRoutine(CloseList(list));
    else if (Scene* scene = list->scene())
        scene->Destroy(*list);
}

// The weak handle is passed by value and so lives in the coroutine; a list destroyed during the
// wait is noticed on resuming.
Routine Dropdown::CloseList(Weak<GameObject> list) {
    co_await WaitForSecondsRealtime(kCloseSeconds);
    if (GameObject* object = list.get())
        if (Scene* scene = object->scene()) scene->Destroy(*object);
}

void Dropdown::OnDisable() {
    // A blocker left behind would swallow every tap of the interface.
    RemoveBlocker();
    m_expanded = false;
}

void Dropdown::OnDestroy() { RemoveBlocker(); }

void Dropdown::RemapReferences(const CloneMap& map) {
    // The base class remaps its own references first. m_list and m_blocker need no remapping,
    // since the copy constructor leaves them empty.
    Selectable::RemapReferences(map);
    map.RemapInPlace(m_captionText);
    map.RemapInPlace(m_captionImage);
    map.RemapInPlace(m_template);
    map.RemapInPlace(m_itemText);
    map.RemapInPlace(m_itemImage);
}

}  // namespace pimo::platform
