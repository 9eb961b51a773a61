// Every test and benchmark process starts with the data folder's default inside a
// temporary folder of its own (and so does every game it starts), so nothing that is
// not pointed elsewhere lands in the player's profile.
#include <cstdlib>

#include "platform/storage/TempFolder.hpp"

namespace {

struct OwnDataHome {
    pimo::test::TempFolder folder;
    OwnDataHome() { ::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1); }
};

const OwnDataHome g_home;

}  // namespace
