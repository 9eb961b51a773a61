#pragma once
// The economy's screen templates, registered over the shell's under their
// screen paths: the currency bar, the costume screen and its preview, the inventory,
// the coin jar upgrade.
namespace pimo {

class EconomyScreens {
public:
    static void RegisterTemplates();
};

}  // namespace pimo
