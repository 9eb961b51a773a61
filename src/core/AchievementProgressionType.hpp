#pragma once
// How an achievement report changes progress.
namespace pimo {

enum class AchievementProgressionType : int {
    Accumulative = 1,  // the value is added
    SingleRun = 2,     // the value is the best of one run
};

}  // namespace pimo
