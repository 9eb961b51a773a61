/*
 * Shows the privacy policy as a scrolling column of rich-text blocks, one for each clause, and
 * records that it was read. BuildTemplate lays out empty blocks, RemapReferences redirects the
 * layout to a clone, and SetUIManager supplies the game that texts, sound and session come from.
 * Show then activates the object and has UpdateTexts fill, size and stack the blocks, using
 * BlockText for the content and BlockHeight for an estimated height. The first activation with a
 * game bound marks the policy read and saves the session.
 */
#include "account/EULAUI.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/LegalSettings.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

namespace {

constexpr float kTextWidth = 900.0f;
constexpr float kFontSize = 34.0f;
constexpr float kLineHeight = kFontSize * 1.3f;
// Tied to kTextWidth and kFontSize: changing either calls for a new value here, or the estimated
// heights drift from the drawn text.
constexpr float kCharsPerLine = 48.0f;  // at this width and size, of plain Latin text

// The share of the width the last "<indent=N%>" of a line takes; 0 without one.
float IndentShare(std::string_view line) {
    constexpr std::string_view tag = "<indent=";
    // The last tag wins because list lines carry two: "<indent=9%>-<indent=14%>" sets the dash at
    // 9% but the text, which is what wraps, at 14%, giving 0.14.
    const std::size_t at = line.rfind(tag);
    if (at == std::string_view::npos) return 0.0f;
    float percent = 0.0f;
    for (std::size_t i = at + tag.size(); i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
        percent = percent * 10.0f + static_cast<float>(line[i] - '0');
    // The cap at 90% keeps the divisor in BlockHeight above zero.
    return std::clamp(percent, 0.0f, 90.0f) / 100.0f;
}

// A rough height for a block: its lines, each line's length wrapped at the width its indent leaves.
float BlockHeight(const std::string& rich) {
    float lines = 0.0f;
    std::size_t start = 0;
    // The comparison includes the end, so an empty text, or the empty rest after a final line
    // break, still counts as one line.
    while (start <= rich.size()) {
        const std::size_t end = std::min(rich.find('\n', start), rich.size());
        const std::string_view line = std::string_view(rich).substr(start, end - start);
        // Tags take no room on screen and are left out of the width; the indent is read from the
        // untouched line below.
        const std::string plain = platform::Text::StripTags(line);
        // UTF-8: count characters, not bytes; a Hangul syllable is about two Latin letters wide.
        float width = 0.0f;
        for (const char ch : plain) {
            const unsigned char c = static_cast<unsigned char>(ch);
            // Bytes of the form 10xxxxxx continue a character that its lead byte has already
            // counted.
            if ((c & 0xC0) == 0x80) continue;
            // Lead bytes from 0xE0 up start three- and four-byte characters; accented Latin and
            // Cyrillic letters take two bytes and count as 1.
            width += c >= 0xE0 ? 1.8f : 1.0f;
        }
        // 100 Latin letters at a 14% indent have 48 * 0.86 = 41.28 per line, so 2.42 rounds up to
        // 3 lines; alone in a block they give 3 * 44.2 + 24 = 156.6. A blank line still takes one.
        lines += std::max(1.0f, std::ceil(width / (kCharsPerLine * (1.0f - IndentShare(line)))));
        if (end == rich.size()) break;
        start = end + 1;
    }
    return lines * kLineHeight + 24.0f;
}

}  // namespace

void EULAUI::BuildTemplate(GameObject& root) {
    ScreenTemplates::Stretch(root);
    Layout l;
    GameObject& panel = root.AddChild("Panel");
    ScreenTemplates::Stretch(panel);
    platform::Image& backdrop = panel.AddComponent<platform::Image>();
    backdrop.SetColor(Theme::kPanel);
    backdrop.SetGradientBottom(Theme::kPanelBottom);
    l.titleText = &ScreenTemplates::AddLabel(root, "titleText", Vector2(0.0f, 850.0f), Vector2(900.0f, 140.0f),
                                             Theme::FontSize(Theme::TextRole::Title));
    Theme::StyleText(*l.titleText, Theme::TextRole::Title);

    platform::Image& card = ScreenTemplates::AddPanel(root, "eulaScrollRect", Vector2(0.0f, 10.0f), Vector2(980.0f, 1500.0f));
    GameObject& view = card.gameObject();
    view.AddComponent<platform::RectMask2D>();
    l.eulaScrollRect = &view.AddComponent<platform::ScrollRect>();
    l.eulaScrollRect->SetHorizontal(false);
    GameObject& content = view.AddChild("Content");
    RectTransform& contentRect = RectTransform::Ensure(content);
    // Content and blocks hang from the top edge, which lets UpdateTexts stack the blocks by ever
    // lower negative y and grow the content downwards.
    contentRect.SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    contentRect.SetPivot(Vector2(0.5f, 1.0f));
    contentRect.SetSizeDelta(Vector2(kTextWidth, 1500.0f));
    l.eulaScrollRect->SetContent(&contentRect);
    // The position in texts is the clause number that BlockText receives, so the blocks must be
    // added in order.
    for (int n = 0; n < kBlocks; ++n) {
        platform::Text& block = ScreenTemplates::AddLabel(content, "Block" + std::to_string(n), Vector2(0.0f),
                                                          Vector2(kTextWidth, kLineHeight), kFontSize);
        block.SetBestFit(0.0f);  // the block grows to its text instead
        RectTransform& rect = RectTransform::Ensure(block.gameObject());
        rect.SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
        rect.SetPivot(Vector2(0.5f, 1.0f));
        l.texts.push_back(&block);
    }

    l.okButton = &ScreenTemplates::AddButton(root, "Hide", Vector2(0.0f, -850.0f), Vector2(440.0f, 140.0f), l.okText,
                                             Theme::ButtonKind::Accent);
    root.AddComponent<EULAUI>().SetLayout(l);
}

// Each pointer held in Layout needs its line here; one left out would keep its old target after
// cloning.
void EULAUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(m_layout.eulaScrollRect);
    map.RemapInPlace(m_layout.okButton);
    map.RemapInPlace(m_layout.titleText);
    map.RemapInPlace(m_layout.okText);
    for (platform::Text*& text : m_layout.texts) map.RemapInPlace(text);
}

void EULAUI::SetUIManager(IUIManager* uiManager) {
    // Listeners add up, so binding twice would make one press run Hide twice.
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    // The OK press closes the reader (as the layout binds it).
    if (m_layout.okButton) m_layout.okButton->onClick().AddListener([this] { Hide(); });
}

void EULAUI::OnEnable() {
    // The first activation once bound marks the policy read (a template made active runs this before its binding).
    if (!m_activated && m_mainGameManager) {
        m_activated = true;
        if (m_layout.okButton) m_layout.okButton->SetInteractable(true);
        m_mainGameManager->playerSession().SetEulaRead(true);
        m_mainGameManager->SaveSession();
    }
    // 1 is the top of the scroll range; this stands outside the condition above so that every
    // activation starts at the beginning.
    if (m_layout.eulaScrollRect) m_layout.eulaScrollRect->SetVerticalNormalizedPosition(1.0f);
}

void EULAUI::Show() {
    // Activating an object that is already active does not trigger OnEnable, so one that was
    // enabled before its binding gets its first activation here.
    if (gameObject().activeSelf() && !m_activated) OnEnable();
    gameObject().SetActive(true);
    // Comes after the activation, because OnEnable may just have set the flag that is read here.
    if (m_layout.okButton && m_mainGameManager)
        m_layout.okButton->SetInteractable(m_mainGameManager->playerSession().EulaRead());
    SetLangText();
    // The blocks are rebuilt on every Show, so a changed language is picked up without further
    // notice.
    UpdateTexts();
}

void EULAUI::Hide() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_CLOSE);
    gameObject().SetActive(false);
}

void EULAUI::SetLangText() {
    if (m_layout.titleText) m_layout.titleText->SetText(Text(LangID::LABEL_PRIVACY_POLICY));
    if (m_layout.okText) m_layout.okText->SetText(Text(LangID::LABEL_GENERAL_OK));
}

std::string EULAUI::Text(std::string_view key) const {
    // Without a game the key itself is shown.
    return m_mainGameManager ? m_mainGameManager->language().GetText(key) : std::string(key);
}

std::string EULAUI::BlockText(int n) const {
    const std::string clause = "LABEL_PRIVACY_CLAUSE_" + std::to_string(n);
    // A piece "with end" closes the clause; any other is followed by a line break.
    auto piece = [](std::string text, bool end) { return end ? text : text + "\n"; };
    auto section = [&](int k, bool end = false) { return piece(Text(clause + "_SECTION_" + std::to_string(k)), end); };
    auto point = [&](int i) {
        return piece(platform::Format("<indent=9%>-<indent=14%>{0}", Text(clause + "_POINT_" + std::to_string(i))), false);
    };
    // Both ends are included: points(0, 2) yields three lines.
    auto points = [&](int from, int to) {
        std::string out;
        for (int i = from; i <= to; ++i) out += point(i);
        return out;
    };
    // For clause 1 and letter A this gives "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A", to which
    // "_TITLE", "_SECTION_k" or "_POINT_i" is added.
    auto subKey = [&](char letter) { return clause + "_SUBCLAUSE_" + std::string(1, letter); };
    auto subTitle = [&](char letter) {
        return platform::Format("<b><indent=7%>{0}.<indent=14%><align=\"left\">{1}</align></b>\n", std::string(1, letter),
                                Text(subKey(letter) + "_TITLE"));
    };
    auto subSection = [&](char letter, int k, bool end = false) {
        return piece(platform::Format("<indent=14%>{0}", Text(subKey(letter) + "_SECTION_" + std::to_string(k))), end);
    };
    auto subPoints = [&](char letter, int from, int to) {
        std::string out;
        for (int i = from; i <= to; ++i)
            out += piece(platform::Format("<indent=9%>-<indent=14%>{0}",
                                          Text(subKey(letter) + "_POINT_" + std::to_string(i))),
                         false);
        return out;
    };
    // Block 0 is the introduction, with neither number nor title.
    if (n == 0) return section(0, true);
    std::string block = platform::Format("<b>{0}.<indent=7%><align=\"left\">{1}</align></b>\n", n,
                                         Text(clause + "_TITLE"));
    // The piece counts below mirror the text keys of each clause; a key added to the language data
    // stays unseen until its range or call is extended here.
    switch (n) {
        case 1:
            return block + section(0) + subTitle('A') + subSection('A', 0) + subPoints('A', 0, 5) + subSection('A', 1) +
                   subTitle('B') + subSection('B', 0) + subPoints('B', 0, 4) + subSection('B', 1) + "<b>" +
                   subSection('B', 2) + "</b>" + subSection('B', 3) + subTitle('C') + subSection('C', 0, true);
        case 2:
            // Subclauses B and C consist of a title only, and section(1) returns to the level of
            // the clause after D.
            return block + section(0) + subTitle('A') + subPoints('A', 0, 8) + subTitle('B') + subTitle('C') +
                   subTitle('D') + subSection('D', 0) + subPoints('D', 0, 3) + section(1) + points(0, 7) + "<i>" +
                   section(2, true) + "</i>";
        case 8: {
            std::string out = block + section(0) + points(0, 2) + section(1);
            for (char letter = 'A'; letter <= 'F'; ++letter) out += subTitle(letter) + subSection(letter, 0);
            return out + section(2, true);
        }
        case 9: return block + points(0, 4) + section(1, true);
        case 14: {
            // Name and address come from the legal settings, not the language texts; each part has
            // its own nobr pair, so that lines break between parts rather than inside them.
            const LegalSettings legal = LegalSettings::Read();
            return block + section(0) + "<line-height=110%><nobr><align=\"left\"><b>" + legal.legalName +
                   "</nobr> <nobr>" + legal.studioName + "</b><space=50em></nobr> <nobr>" + legal.building +
                   "</nobr> <nobr>" + legal.street + "</nobr> <nobr>" + legal.city + "</nobr> <nobr>" + legal.country +
                   "</align></nobr></line-height>";
        }
        // Clauses without a case of their own are a title and a single section.
        default: return block + section(0, true);
    }
}

void EULAUI::UpdateTexts() {
    float y = -24.0f;
    for (std::size_t n = 0; n < m_layout.texts.size(); ++n) {
        platform::Text* text = m_layout.texts[n];
        // An empty slot takes up no height, and the later blocks keep their clause numbers.
        if (!text) continue;
        const std::string built = BlockText(static_cast<int>(n));
        const float height = BlockHeight(built);
        text->SetText("<align=\"left\">" + built);  // the reader shows its clauses flush left
        RectTransform& rect = RectTransform::Ensure(text->gameObject());
        rect.SetSizeDelta(Vector2(kTextWidth, height));
        rect.SetAnchoredPosition(Vector2(0.0f, y));
        // A one-line block is 44.2 + 24 = 68.2 high, so after the first such block y goes from -24
        // to -108.2, which includes the gap of 16.
        y -= height + 16.0f;
    }
    // y is now the negative depth of the stack; the content must cover it, or the last clauses
    // could not be scrolled into view.
    if (m_layout.eulaScrollRect)
        if (RectTransform* content = m_layout.eulaScrollRect->content())
            content->SetSizeDelta(Vector2(kTextWidth, -y + 24.0f));
}

}  // namespace pimo
