#pragma once
// The inbox's screen templates, registered over the shell's under their
// screen paths (the mailbox, the reward popup, the confetti scene), and the
// redeem dialog, which the composition puts into the settings screen once
// the screens exist.
namespace pimo {

class IUIManager;

class InboxScreens {
public:
    static void RegisterTemplates();
    // Builds the redeem dialog into the settings screen ("RedeemCodeUI"); false
    // (logged) when there is no settings screen.
    static bool AttachRedeemDialog(IUIManager& uiManager);
};

}  // namespace pimo
