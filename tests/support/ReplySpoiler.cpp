#include "support/ReplySpoiler.hpp"

namespace pimo::test {

std::string_view SpoiledReplyName(SpoiledReply kind) {
    switch (kind) {
        case SpoiledReply::TimeOut: return "time-out";
        case SpoiledReply::Http500: return "HTTP 500";
        case SpoiledReply::Unreadable: return "unreadable";
        case SpoiledReply::Unsigned: return "unsigned";
        case SpoiledReply::Empty: return "empty";
        case SpoiledReply::CodeMinus5: return "code -5";
        case SpoiledReply::CodeMinus404: return "code -404";
    }
    return "?";
}

ReplySpoiler::ReplySpoiler(StandInGameServer& server) : m_server(server) {
    // The filter captures this pointer instead of the object, so the plans and the mutex live as
    // long as the filter does.
    std::shared_ptr<Shared> shared = m_shared;
    m_server.SetReplyFilter([shared](const StandInRecord& request, LoopbackResponse& response) {
        // A refused request keeps its own reply and uses up no plan.
        if (!request.Accepted()) return;
        SpoiledReply kind;
        {
            std::lock_guard lock(shared->mutex);
            auto it = shared->plans.find(request.path);
            // A used-up plan stays in the map at 0. With times 2, two replies are spoilt and the
            // third passes.
            if (it == shared->plans.end() || it->second.times == 0) return;
            kind = it->second.kind;
            --it->second.times;
            ++shared->spoilt;
        }
        switch (kind) {
            // Only the delay changes; the body stays as the server made it.
            case SpoiledReply::TimeOut: response.delay = kTimeOutDelay; break;
            case SpoiledReply::Http500: response = LoopbackResponse::Text("Internal Server Error", 500); break;
            case SpoiledReply::Unreadable: response = LoopbackResponse::Text("<html>Bad Gateway</html>"); break;
            case SpoiledReply::Unsigned: response = LoopbackResponse::Json(R"({"code":1,"message":"Success"})"); break;
            case SpoiledReply::Empty: response = LoopbackResponse::Json(""); break;
            case SpoiledReply::CodeMinus5:
                response = LoopbackResponse::Json(R"({"code":-5,"message":"Database busy"})");
                break;
            case SpoiledReply::CodeMinus404:
                response = LoopbackResponse::Json(R"({"code":-404,"message":"Not found"})");
                break;
        }
    });
}

ReplySpoiler::~ReplySpoiler() { m_server.SetReplyFilter({}); }

void ReplySpoiler::Spoil(const std::string& path, SpoiledReply kind, int times) {
    std::lock_guard lock(m_shared->mutex);
    // Replaces what was left of an earlier plan: 3 uses followed by a call with 1 leave 1, not 4.
    m_shared->plans[path] = Plan{kind, times};
}

int ReplySpoiler::Spoilt() const {
    std::lock_guard lock(m_shared->mutex);
    return m_shared->spoilt;
}

}  // namespace pimo::test
