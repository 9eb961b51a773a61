#pragma once
// Marks the object that holds a chunk's pieces; it has no data and no behaviour.
#include "platform/scene/Component.hpp"

namespace pimo {

class ChunkObjectHolder final : public platform::Component {
public:
    PIMO_COMPONENT(ChunkObjectHolder)
};

}  // namespace pimo
