#pragma once
// Garbage collection as the game asks for it. Memory here is owned
// explicitly, so a collection has nothing to do; the call stays so that the
// waits around it keep their place in the frame sequence.
namespace pimo::platform {

class GC {
public:
    static void Collect() {}
};

}  // namespace pimo::platform
