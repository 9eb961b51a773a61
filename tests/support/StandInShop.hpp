#pragma once
// The shop side of the stand-in game server: the promotional banner
// ("update/check", partial verification) with a small and a large picture it
// serves itself at "shop/banner_small.png" and "shop/banner_large.png".
#include <mutex>
#include <string>

#include "support/StandInGameServer.hpp"

namespace pimo::test {

class StandInShop {
public:
    explicit StandInShop(StandInGameServer& server);
    // The banner the server answers; an empty link makes the shop ask again on each show.
    void SetBanner(std::string link, std::string imageSmall, std::string imageLarge);

private:
    StandInGameServer& m_server;
    mutable std::mutex m_mutex;
    std::string m_link = "https://example.com/pimo/offer";
    std::string m_imageSmall;
    std::string m_imageLarge;
};

}  // namespace pimo::test
