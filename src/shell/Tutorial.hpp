#pragma once
// Base of the screen tutorials: a component on the object a tutorial teaches.
// The first time that object is enabled for a player (and no other tutorial
// runs), it shows the shared "TutorialDialogueScreen" overlay and walks its
// steps: a step with an action waits until the tutorial sets
// `stepCompleted`, any other step until a key, button or touch goes down.
// Completion is the concrete class name in the session's completed list, so
// a tutorial runs once per session; one interrupted by its object being
// disabled starts again from its first step next time.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Routine.hpp"
#include "platform/engine/RoutineHandle.hpp"
#include "platform/scene/Component.hpp"
#include "shell/TutorialAction.hpp"
#include "shell/TutorialSetting.hpp"

namespace pimo {

class IMainGameManager;
class TutorialDialogueScreen;

class Tutorial : public platform::Component {
public:
    // Some screen tutorial's steps are running; the back key waits meanwhile.
    static inline bool IsPerformingTutorial = false;

    Tutorial() = default;
    // A copy keeps the steps; actions are made anew when the copy awakes.
    Tutorial(const Tutorial& other);

    std::string sessionKey;                          // the concrete class name
    IMainGameManager* mainGameManager = nullptr;     // found when created
    TutorialDialogueScreen* dialoguePopup = nullptr; // fetched on the first run of the steps
    std::map<int, TutorialAction> TutorialActions;   // by step index
    std::vector<TutorialSetting> tutorialSettings;   // the steps, in order
    bool stepCompleted = false;                      // set to finish an action step

    // Runs at every enabling, before the completion check; may mark the
    // tutorial completed to skip it.
    virtual void ExecutePreChecks() {}
    void Awake() override;
    void OnDisable() override;
    void OnEnable() override;
    virtual void InitializeTutorialActions() {}
    // Lays the overlay out for a step.
    virtual void InitializeTutorialUIElements(int index);

    bool isRunningSteps() const { return m_running; }
    void RemapReferences(const platform::CloneMap& map) override;

protected:
    // The session's completed list holds this tutorial.
    bool IsCompleted() const;

private:
    platform::Routine PerformTutorial();

    bool m_running = false;  // this tutorial's steps are under way
    platform::RoutineHandle m_routine;
};

}  // namespace pimo
