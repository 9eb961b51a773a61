/*
 * Delivers one bundle, either from the cache or through a web download, and reports the outcome
 * once. Begin picks the route, LoadFromCache falls back to StartDownload when a checkable copy
 * turns out damaged, and completed routes end in Finish, which publishes the result and runs the
 * handler. Steps that need no download are queued through the engine's mailbox, giving the caller
 * time to attach a handler. Queued steps and the download callback hold the request weakly, so
 * neither keeps a dropped request alive.
 */
#include "platform/bundles/BundleRequest.hpp"

#include <utility>

#include "platform/bundles/BundleName.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"

namespace pimo::platform {

std::shared_ptr<BundleRequest> BundleRequest::Download(std::string url, double timeoutSeconds) {
    auto request = std::make_shared<BundleRequest>(Tag{}, std::move(url), std::string(), Hash128{}, timeoutSeconds,
                                                   BundleHashCheck::KeyOnly, std::nullopt);
    // Begin relies on weak_from_this, which works only once a shared_ptr owns the object, so this
    // call cannot move into the constructor.
    request->Begin();
    return request;
}

BundleRequest::BundleRequest(Tag, std::string url, std::string name, Hash128 hash, double timeoutSeconds,
                             BundleHashCheck check, std::optional<BundleCache> cache)
    : m_url(std::move(url)),
      m_name(std::move(name)),
      m_hash(hash),
      m_timeoutSeconds(timeoutSeconds),
      m_check(check),
      m_cache(std::move(cache)) {}

float BundleRequest::progress() const {
    if (m_done) return 1.0f;
    return m_download ? m_download->downloadProgress() : 0.0f;
}

BundleRequest& BundleRequest::SetCompletionHandler(std::function<void(BundleRequest&)> handler) {
    m_onComplete = std::move(handler);
    return *this;
}

void BundleRequest::Begin() {
    // The name is checked before it reaches the cache. A plain Download has no cache and an empty
    // name, which IsValid would refuse, so it skips this test.
    if (m_cache && !BundleName::IsValid(m_name)) {
        Log::Error("BundleRequest: refused bundle name \"" + m_name + "\"");
        Post([](BundleRequest& self) { self.Finish(WebResult::DataError, "Refused bundle name \"" + self.m_name + "\""); });
        return;
    }
    if (m_cache && m_cache->IsCached(m_name, m_hash)) {
        Post([](BundleRequest& self) { self.LoadFromCache(); });
        return;
    }
    StartDownload();
}

// Without an engine the request finishes at once, on the caller's stack. Otherwise the step waits
// in the mailbox; when it runs, a dropped or finished request is skipped, and a pending abort
// replaces the step with a network error.
void BundleRequest::Post(std::function<void(BundleRequest&)> step) {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) {
        Log::Error("BundleRequest: no engine is running for " + m_url);
        Finish(WebResult::NetworkError, "No engine is running");
        return;
    }
    engine->mailbox().Post([weak = weak_from_this(), step = std::move(step)] {
        const std::shared_ptr<BundleRequest> self = weak.lock();
        if (!self || self->m_done) return;
        if (self->m_abortPending) self->Finish(WebResult::NetworkError, "Request aborted");
        else step(*self);
    });
}

void BundleRequest::LoadFromCache() {
    std::optional<Bytes> bytes = m_cache->Read(m_name, m_hash);
    const bool sound = bytes && (m_check == BundleHashCheck::KeyOnly || Hash128::Of(*bytes) == m_hash);
    std::unique_ptr<AssetBundle> bundle = sound ? AssetBundle::FromBytes(std::move(*bytes)) : nullptr;
    if (bundle && bundle->name() == m_name) {
        m_fromCache = true;
        Finish(WebResult::None, {}, std::move(bundle));
        return;
    }
    m_cache->Remove(m_name, m_hash);
    // Only a bundle its manifest checks is fetched again, and only from a server.
    if (m_url.empty() || m_check == BundleHashCheck::KeyOnly) {
        Log::Warning("BundleCache: the stored \"" + m_name + "\" " + m_hash.ToString() +
                     " is damaged; it is removed");
        Finish(WebResult::DataError, "The cached \"" + m_name + "\" is damaged");
        return;
    }
    Log::Warning("BundleCache: the stored \"" + m_name + "\" " + m_hash.ToString() +
                 " is damaged; it is removed and downloaded again");
    StartDownload();
}

void BundleRequest::StartDownload() {
    // Nothing is fetched that could not be checked, nor from what is no web address.
    std::string refusal;
    if (m_cache && m_check == BundleHashCheck::KeyOnly)
        refusal = "\"" + m_name + "\" is not cached, and a download would have nothing to check it against";
    else if (m_url.empty())
        refusal = "\"" + m_name + "\" is not cached and there is no server to fetch it from";
    else if (!m_url.starts_with("https://") && !m_url.starts_with("http://"))
        refusal = "refused to fetch \"" + m_url + "\": not a web address";
    if (!refusal.empty()) {
        Post([refusal = std::move(refusal)](BundleRequest& self) { self.Refuse(refusal); });
        return;
    }
    m_download = WebRequest::Get(m_url);
    m_download->SetTimeout(m_timeoutSeconds);
    m_download->SetStallTimeout(m_stallTimeoutSeconds);
    // The request owns the download, so a strong hold in its handler would form a cycle and keep
    // both alive.
    m_download->SetCompletionHandler([weak = weak_from_this()](WebRequest& download) {
        if (const std::shared_ptr<BundleRequest> self = weak.lock()) self->OnDownloaded(download);
    });
    m_download->Send();
}

void BundleRequest::OnDownloaded(WebRequest& download) {
    if (m_done) return;
    if (download.result() != WebResult::None) {
        Finish(download.result(), download.error());
        return;
    }
    Bytes bytes = download.TakeBytes();
    // Outside input: checked before anything is stored or loaded.
    if (m_check == BundleHashCheck::Content) {
        const Hash128 actual = Hash128::Of(bytes);
        if (actual != m_hash) {
            Refuse("Bundle \"" + m_name + "\" does not match its manifest hash: expected " + m_hash.ToString() +
                   ", got " + actual.ToString());
            return;
        }
    }
    std::unique_ptr<AssetBundle> bundle = AssetBundle::FromBytes(std::move(bytes));
    if (!bundle) {
        Refuse("The reply from " + m_url + " is not a bundle");
        return;
    }
    if (!m_name.empty() && bundle->name() != m_name) {
        Refuse("The reply from " + m_url + " holds bundle \"" + bundle->name() + "\", not \"" + m_name + "\"");
        return;
    }
    // The bytes were moved into the bundle, so the stored copy comes from bundle->data(). Storing
    // follows the hash, format and name checks, so a refused reply never enters the cache, and a
    // failed store still delivers the bundle.
    if (m_cache && !m_cache->Store(m_name, m_hash, bundle->data()))
        Log::Warning("BundleCache: \"" + m_name + "\" is loaded but could not be stored");
    Finish(WebResult::None, {}, std::move(bundle));
}

// A running download is aborted directly and ends through OnDownloaded. Otherwise only a flag is
// set, which the step queued by Post turns into the network error.
void BundleRequest::Abort() {
    if (m_done || m_abortPending) return;
    if (m_download && !m_download->isDone()) {
        m_download->Abort();  // its completion finishes this request
        return;
    }
    m_abortPending = true;
}

void BundleRequest::Refuse(std::string error) {
    Log::Error("BundleRequest: " + error);
    Finish(WebResult::DataError, std::move(error));
}

void BundleRequest::Finish(WebResult result, std::string error, std::unique_ptr<AssetBundle> bundle) {
    m_result = result;
    m_error = std::move(error);
    m_bundle = std::move(bundle);
    m_done = true;
    // By now the result, error and bundle are in place for the handler. It is moved to a local and
    // the member cleared before the call, so replacing m_onComplete from inside the handler does
    // not destroy the function that is running.
    std::function<void(BundleRequest&)> handler = std::move(m_onComplete);
    m_onComplete = nullptr;
    if (handler) handler(*this);
}

}  // namespace pimo::platform
