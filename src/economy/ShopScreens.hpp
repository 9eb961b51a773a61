#pragma once
// The shop's screen templates, registered over the shell's under their paths:
// the shop, its 3D scene and the banner screen.
namespace pimo {

class ShopScreens {
public:
    static void RegisterTemplates();
};

}  // namespace pimo
