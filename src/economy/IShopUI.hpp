#pragma once
// What the older shop rows would ask of their shop screen; nothing implements it.
namespace pimo {

class IShopUI {
public:
    virtual ~IShopUI() = default;
    virtual void UpdateCoin() = 0;
    virtual void UpdateDiamond() = 0;
};

}  // namespace pimo
