#pragma once
// What a deep link does on the inbox and the gacha screen: the inbox opens
// its messages tab; the gacha screen presses its left (coin) or right
// (premium) machine button, which does nothing while the machines may not
// be swiped. The screens implement these; the deep links find them below
// the 2D screen root.
namespace pimo {

class IMailboxTabs {
public:
    virtual ~IMailboxTabs() = default;
    virtual void TabSelectMessages() = 0;
};

class IGachaMachines {
public:
    virtual ~IGachaMachines() = default;
    virtual void OnLeftButtonClicked() = 0;
    virtual void OnRightButtonClicked() = 0;
};

}  // namespace pimo
