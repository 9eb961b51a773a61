#pragma once
// The economy's screen templates, registered over the shell's under their
// screen paths: the currency bar.
namespace pimo {

class EconomyScreens {
public:
    static void RegisterTemplates();
};

}  // namespace pimo
