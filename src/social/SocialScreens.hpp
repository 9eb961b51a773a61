#pragma once
// The social screens' templates, registered over the shell's under their
// screen paths (the leaderboards and their reward preview, the missions, the
// in-run toasts), and the menu template with its badges.
namespace pimo {

class SocialScreens {
public:
    static void RegisterTemplates();
};

}  // namespace pimo
