/*
 * Changes to the text pass through Assign, which cuts to the limit, compares, stores and refreshes
 * the labels. Its result tells SetText whether to run the change event. Typing and Backspace build
 * a new text and hand it to SetText, so they follow the same path. Focus is one static pointer
 * shared by the fields.
 */
#include "platform/ui/InputField.hpp"

#include "platform/text/Utf8.hpp"

#include "platform/scene/CloneMap.hpp"
#include "platform/ui/Text.hpp"

namespace pimo::platform {

InputField* InputField::s_focused = nullptr;

// Without this, Focused() would read a destroyed field.
InputField::~InputField() {
    if (s_focused == this) s_focused = nullptr;
}

InputField* InputField::Focused() {
    // A disabled field keeps the pointer, so it has focus again once re-enabled, unless another
    // took it.
    return s_focused && s_focused->isActiveAndEnabled() ? s_focused : nullptr;
}

void InputField::Focus() { s_focused = this; }

void InputField::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) Focus();
}

// Listeners of both events are not copied, and focus stays with the original.
InputField::InputField(const InputField& other)
    : Selectable(other),
      m_text(other.m_text),
      m_characterLimit(other.m_characterLimit),
      m_textComponent(other.m_textComponent),
      m_placeholder(other.m_placeholder) {}

std::size_t InputField::Utf16Length(std::string_view text) { return Utf8::Utf16Length(text); }

std::string_view InputField::Utf16Prefix(std::string_view text, std::size_t limit) {
    return Utf8::TruncateToUtf16(text, limit);
}

bool InputField::Assign(std::string_view text) {
    if (m_characterLimit > 0) text = Utf16Prefix(text, static_cast<std::size_t>(m_characterLimit));
    // Compared after the cut: with limit 3, typing "d" after "abc" gives "abc" again and no event.
    if (text == m_text) return false;
    m_text = std::string(text);  // `text` may point into m_text
    ShowText();
    return true;
}

void InputField::SetText(std::string_view text) {
    if (Assign(text)) m_onValueChanged.Invoke(m_text);
}

void InputField::SetTextWithoutNotify(std::string_view text) { Assign(text); }

void InputField::TypeText(std::string_view typed) {
    if (!IsInteractable()) return;
    SetText(m_text + std::string(typed));
}

void InputField::Backspace() {
    if (!IsInteractable() || m_text.empty()) return;
    std::size_t last = 0;
    // `last` ends at the start of the final character: for "aé" (3 bytes) it takes 0, then 1, and
    // one byte is kept.
    for (std::size_t i = 0; i < m_text.size(); Utf8::Next(m_text, i)) last = i;
    SetText(std::string_view(m_text).substr(0, last));
}

void InputField::EndEdit() { m_onEndEdit.Invoke(m_text); }

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = limit > 0 ? limit : 0;
    Assign(m_text);
}

void InputField::SetTextComponent(Text* text) {
    m_textComponent = text;
    ShowText();
}

void InputField::SetPlaceholder(Text* placeholder) {
    m_placeholder = placeholder;
    ShowText();
}

void InputField::ShowText() {
    if (m_textComponent) m_textComponent->SetText(m_text);
    if (m_placeholder) m_placeholder->SetEnabled(m_text.empty());
}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.RemapInPlace(m_textComponent);
    map.RemapInPlace(m_placeholder);
}

}  // namespace pimo::platform
