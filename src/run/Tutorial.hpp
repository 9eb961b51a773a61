#pragma once
// The screen tutorials of a run. For now only the class-wide flag the back
// key reads: a tutorial is being performed.
namespace pimo {

class Tutorial {
public:
    static inline bool IsPerformingTutorial = false;
};

}  // namespace pimo
