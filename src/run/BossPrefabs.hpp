#pragma once
// The built-in boss packages: for every boss the worlds name, its boss
// object "Prefab/Character/<Boss>/<Boss>" and its obstacle templates
// "Prefab/Character/<Boss>/Obstacle/<name>", drawn from primitive shapes in
// its world's colours. The pattern files are text resources beside them
// (assets/Prefab/Character/<Boss>/Boss.txt).
#include <string>
#include <vector>

namespace pimo {

class BossPrefabs {
public:
    static void Register();
    // The bosses with a built-in package.
    static const std::vector<std::string>& Bosses();
};

}  // namespace pimo
