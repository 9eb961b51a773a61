#pragma once
// A junction's alternate path that changes the area: entering it makes the
// track director take the alternate route; parking it makes the director
// forget that route.
#include "track/ChunkObject.hpp"

namespace pimo {

class ChunkAlternateObject final : public ChunkObject {
public:
    PIMO_COMPONENT(ChunkAlternateObject)

    void OnPlayerEnter() override;
    void Despawn() override;
};

}  // namespace pimo
