#pragma once
// The hero's figure for the folders below the hero's (the costume screen's
// preview): the hero's folder registers its builder when it registers its
// templates.
//
//   if (IHeroFigures* figures = IHeroFigures::Instance()) figures->BuildFigure(stand, 5004);
namespace pimo {

namespace platform {
class GameObject;
}

class IHeroFigures {
public:
    virtual ~IHeroFigures() = default;
    // Builds the figure as the child "Figure" of `parent`, wearing costume `costumeId`.
    virtual platform::GameObject* BuildFigure(platform::GameObject& parent, int costumeId) = 0;
    // Dresses a built figure ("Figure") in costume `costumeId`; one not owned shows in greys.
    virtual void DressFigure(platform::GameObject& figure, int costumeId, bool owned) = 0;

    static IHeroFigures* Instance() { return s_instance; }
    static void Register(IHeroFigures* figures) { s_instance = figures; }

private:
    static inline IHeroFigures* s_instance = nullptr;
};

}  // namespace pimo
