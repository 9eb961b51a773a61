#pragma once
// The accordion of news rows shared by the mailbox's news tab and the news
// screen: each row's parts, its fill from a news item, opening and closing
// (one row open at a time), the pictures' download and the links.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.hpp"
#include "platform/ui/Sprite.hpp"

namespace pimo {

namespace platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform

struct News;
class IMainGameManager;
class INewsManager;

class NewsRows {
public:
    using SpritePtr = std::shared_ptr<const platform::Sprite>;

    struct Row {
        platform::GameObject* root = nullptr;
        platform::RectTransform* rect = nullptr;
        platform::Image* image = nullptr;
        platform::Text* title = nullptr;
        platform::Text* bodyText = nullptr;
        platform::Text* linkText = nullptr;
        platform::Button* button = nullptr;
        platform::Button* linkButton = nullptr;
        std::vector<platform::GameObject*> shownWhenOpen;
        bool opened = false;
    };

    // `expandedHeightDelta`: what an open row adds to its own height and the container's.
    explicit NewsRows(float expandedHeightDelta) : m_delta(expandedHeightDelta) {}

    std::vector<Row>& rows() { return m_rows; }
    const std::vector<Row>& rows() const { return m_rows; }
    int count() const { return static_cast<int>(m_rows.size()); }
    bool IsOpened(int row) const;

    // Shows `item` in a closed row: server texts escaped, the picture, and a
    // link button that can be pressed only when there is a link.
    static void Fill(Row& row, const News& item, const SpritePtr& picture);
    // Opens row `index` and closes any other open one, or closes it when it was open.
    void Toggle(int index, platform::RectTransform* container);
    void CloseAll(platform::RectTransform* container);
    // Destroys the container's children (at the end of the frame), empties it and forgets the rows.
    void Destroy(platform::RectTransform* container);

    // Fetches the pictures at `urls` one after the other into `into`; a picture
    // that cannot be had is the mailbox's placeholder, so the list always fills
    // up. A load abandoned meanwhile (`*current` moved on from `generation`)
    // adds nothing more.
    // The picture addresses of the loaded news that show, in order: at most the
    // game's `maxNewsToDisplay` (10 without a game manager); none without news.
    static std::vector<std::string> ShownPictureUrls(INewsManager* news, IMainGameManager* game);
    static platform::Routine FetchAll(std::vector<std::string> urls, std::vector<SpritePtr>& into, int generation,
                                      const int* current);
    // Opens a web page in the browser; any other address is logged and left alone.
    static void OpenLink(const std::string& link);

private:
    void Close(Row& row, platform::RectTransform* container);

    float m_delta;
    std::vector<Row> m_rows;
};

}  // namespace pimo
