#pragma once
// The friendship service: the catalogue "Power" and the session's level list
// made from it. Level-ups and their server requests come with the
// friendship screen.
#include "core/IFriendshipManager.hpp"

namespace pimo {

class IUIManager;

class FriendshipManager final : public IFriendshipManager {
public:
    static constexpr const char* kCatalogue = "Power";

    void SetMainGameManager(IMainGameManager& mainGameManager) override;
    platform::Routine LoadData() override;
    int GetFriendshipIdByName(std::string_view characterName) const override;
    int GetFriendshipIdByIndex(int index) const override;
    int GetFriendshipLevelByIndex(int index) const override;
    int GetReqPart(int index, int level) const override;
    int GetReqCoin(int index, int level) const override;
    const std::vector<FriendshipData>& friendshipDataList() const override { return m_friendshipDataList; }

private:
    const FriendshipsDetail* Row(int index, int level) const;

    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IUIManager* m_uiManager = nullptr;              // borrowed
    std::vector<FriendshipData> m_friendshipDataList;
};

}  // namespace pimo
