#pragma once
// What the coin jar upgrade asks of the screen that shows the jar (the gacha
// screen): show the new level and start its fill again.
namespace pimo {

class ICoinJarScreen {
public:
    virtual ~ICoinJarScreen() = default;
    virtual void UpdateCoinCollectorAfterUpgrade() = 0;
};

}  // namespace pimo
