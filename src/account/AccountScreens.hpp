#pragma once
// The account's screen templates, registered over the shell's under their
// screen paths: the games-service choice popup, the settings screen with its
// name and group editors, the terms and privacy
// screens, the first-start profile form, and the standalone popup for a
// device the game does not support.
namespace pimo {

class AccountScreens {
public:
    static void RegisterTemplates();
};

}  // namespace pimo
