/*
 * Registers the banner's answers with the game server when constructed, then leaves the work to
 * its handlers. The "update/check" handler reads the link and picture addresses at each request,
 * so a SetBanner call shows in the next answer. It holds `this`, so the shop must outlive the
 * requests that reach it; the picture handlers hold only copies.
 */
#include "server/Shop.hpp"

#include <tuple>

#include "platform/json/JsonValue.hpp"
#include "server/Inbox.hpp"

namespace pimo::server {

Shop::Shop(GameServer& server)
    : m_server(server),
      m_imageSmall(server.BaseUrl() + "shop/banner_small.png"),
      m_imageLarge(server.BaseUrl() + "shop/banner_large.png") {
    // The shop signs its own "game_id", which the default order leaves to the frame.
    server.SetRequestSignature("update/check", {"game_id", "category"});
    server.AnswerSecured("update/check", [this](const Record& request) {
        nlohmann::ordered_json data = nlohmann::ordered_json::object();
        {
            std::lock_guard lock(m_mutex);
            data["link"] = m_link;
            data["imageSmall"] = m_imageSmall;
            data["imageLarge"] = m_imageLarge;
            data["expiredTime"] = "2030-01-01 00:00:00";
        }
        Reply reply;
        // The claims are echoed, with 1 and "ads" standing in for absent ones, and `data` travels
        // as a JSON string, not as a nested object.
        reply.payload = {{"game_id", request.claims.value("game_id", 1)},
                         {"category", request.claims.value("category", std::string("ads"))},
                         {"data", platform::json::WriteJson(data)}};
        reply.signedKeys = {"game_id", "category"};
        reply.verification = VerificationType::Partial;
        return reply;
    });
    for (const auto& [name, width, height] : {std::tuple{"shop/banner_small.png", 450, 55},
                                              std::tuple{"shop/banner_large.png", 480, 650}})
        server.AnswerPlain("GET", name, [n = std::string(name), w = width, h = height](const LoopbackRequest&) {
            // Both names have 21 characters, so 21 % 3 passes 0 for each picture.
            LoopbackResponse response = LoopbackResponse::Text(Inbox::Picture(n.size() % 3, w, h));
            response.contentType = "image/png";
            return response;
        });
}

void Shop::SetBanner(std::string link, std::string imageSmall, std::string imageLarge) {
    // Replaces the three values under one lock, so an answer cannot mix an old link with new
    // pictures.
    std::lock_guard lock(m_mutex);
    m_link = std::move(link);
    m_imageSmall = std::move(imageSmall);
    m_imageLarge = std::move(imageLarge);
}

}  // namespace pimo::server
