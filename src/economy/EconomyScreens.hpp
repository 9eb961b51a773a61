#pragma once
// The economy's screen templates, registered over the shell's under their
// screen paths: the currency bar, the costume screen and its preview, the inventory,
// the coin jar upgrade, the super car screen with its preview, rides and paths.
namespace pimo {

class EconomyScreens {
public:
    static void RegisterTemplates();
};

}  // namespace pimo
