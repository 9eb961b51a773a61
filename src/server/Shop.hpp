#pragma once
// The shop side of the game server: the promotional banner
// ("update/check", partial verification) with a small and a large picture it
// serves itself at "shop/banner_small.png" and "shop/banner_large.png".
#include <mutex>
#include <string>

#include "server/GameServer.hpp"

namespace pimo::server {

class Shop {
public:
    explicit Shop(GameServer& server);
    // The banner the server answers; an empty link makes the shop ask again on each show.
    void SetBanner(std::string link, std::string imageSmall, std::string imageLarge);

private:
    GameServer& m_server;
    mutable std::mutex m_mutex;
    std::string m_link = "https://example.com/pimo/offer";
    std::string m_imageSmall;
    std::string m_imageLarge;
};

}  // namespace pimo::server
