#pragma once
// A one-line text entry. The text is UTF-8; the character limit counts
// UTF-16 code units (0 = no limit) and never splits a character. The change
// event runs whenever the text changes, also when code sets it.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

namespace pimo::platform {

class Text;

class InputField final : public Selectable {
public:
    PIMO_COMPONENT(InputField)

    InputField() = default;
    InputField(const InputField& other);
    ~InputField() override;

    // The field that takes typing: the one pressed last, while it is active
    // and enabled; nullptr when none has focus.
    static InputField* Focused();
    void Focus();
    // A press on the field gives it focus.
    void OnPointerDown(PointerEventData& event) override;

    const std::string& text() const { return m_text; }
    // Cut to the limit; the change event runs when the text changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // Typing: appends what fits under the limit (nothing while not interactable).
    void TypeText(std::string_view typed);
    // Typing: removes the last character.
    void Backspace();
    // The player is done editing: runs the end-edit event with the text.
    void EndEdit();

    int characterLimit() const { return m_characterLimit; }
    // Cuts the current text when it is longer (without the change event).
    void SetCharacterLimit(int limit);

    UiEvent<const std::string&>& onValueChanged() { return m_onValueChanged; }
    UiEvent<const std::string&>& onEndEdit() { return m_onEndEdit; }

    // The label that shows the text, and the one shown while it is empty.
    Text* textComponent() const { return m_textComponent; }
    void SetTextComponent(Text* text);
    Text* placeholder() const { return m_placeholder; }
    void SetPlaceholder(Text* placeholder);

    // Length in UTF-16 code units; an invalid UTF-8 byte counts as one.
    static std::size_t Utf16Length(std::string_view text);
    // The longest prefix of whole characters within `limit` UTF-16 code units.
    static std::string_view Utf16Prefix(std::string_view text, std::size_t limit);

    void RemapReferences(const CloneMap& map) override;

private:
    bool Assign(std::string_view text);
    void ShowText();

    static InputField* s_focused;

    std::string m_text;
    int m_characterLimit = 0;
    Text* m_textComponent = nullptr;  // borrowed
    Text* m_placeholder = nullptr;    // borrowed
    UiEvent<const std::string&> m_onValueChanged;
    UiEvent<const std::string&> m_onEndEdit;
};

}  // namespace pimo::platform
