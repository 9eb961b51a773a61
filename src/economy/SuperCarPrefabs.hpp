#pragma once
// The super car's built-in objects: the preview models "SuperCar/Models/<kind>",
// the rides "SuperCar/<animationName>" (car, rider, camera, ride animation)
// and their paths "SuperCar/<animationName>Path" (the road to the first chunk).
namespace pimo {

class SuperCarPrefabs {
public:
    static void Register();
};

}  // namespace pimo
