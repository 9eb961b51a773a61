#pragma once
// A bundle on its way: from the download cache or from a web address. Like a
// WebRequest it finishes in the mailbox phase and can be awaited:
//
//     auto request = cache.Get(url, "config", hash);
//     BundleRequest& done = co_await request->Completion();
//     if (done.succeeded()) bundles["config"] = done.TakeBundle();
//
// Dropping the last hold of a running request aborts it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/bundles/AssetBundle.hpp"
#include "platform/bundles/BundleCache.hpp"
#include "platform/bundles/Hash128.hpp"
#include "platform/web/RequestAwaiter.hpp"
#include "platform/web/WebRequest.hpp"

namespace pimo::platform {

class BundleRequest : public std::enable_shared_from_this<BundleRequest> {
    struct Tag {};
    friend class BundleCache;

public:
    // A bundle fetched from `url` without the cache. Nothing is known to check
    // it against, so it is only loaded (and refused when it is no bundle).
    static std::shared_ptr<BundleRequest> Download(std::string url, double timeoutSeconds = 0.0);

    BundleRequest(Tag, std::string url, std::string name, Hash128 hash, double timeoutSeconds, BundleHashCheck check,
                  std::optional<BundleCache> cache);
    BundleRequest(const BundleRequest&) = delete;
    BundleRequest& operator=(const BundleRequest&) = delete;

    const std::string& url() const { return m_url; }
    // The expected bundle name, empty for a plain Download.
    const std::string& name() const { return m_name; }
    Hash128 hash() const { return m_hash; }

    bool isDone() const { return m_done; }
    // 0..1: the download's progress; 0 while a cached bundle is read; 1 once done.
    float progress() const;
    WebResult result() const { return m_result; }
    bool succeeded() const { return m_done && m_result == WebResult::None; }
    const std::string& error() const { return m_error; }
    // Served from the cache, with no request sent.
    bool fromCache() const { return m_fromCache; }
    // The download, when one was sent (status, headers); null otherwise.
    const WebRequest* download() const { return m_download.get(); }

    // The loaded bundle once done and succeeded; null otherwise or once taken.
    const AssetBundle* bundle() const { return m_bundle.get(); }
    std::unique_ptr<AssetBundle> TakeBundle() { return std::move(m_bundle); }

    RequestAwaiter<BundleRequest> Completion() { return RequestAwaiter<BundleRequest>(shared_from_this()); }
    // Called once when done, in the mailbox phase.
    BundleRequest& SetCompletionHandler(std::function<void(BundleRequest&)> handler);
    // Ends the request as aborted (a network error) in the next mailbox phase.
    void Abort();

private:
    void Begin();
    void Post(std::function<void(BundleRequest&)> step);
    void LoadFromCache();
    void StartDownload();
    void OnDownloaded(WebRequest& download);
    void Finish(WebResult result, std::string error, std::unique_ptr<AssetBundle> bundle = nullptr);
    // Logs and finishes with a DataError.
    void Refuse(std::string error);

    std::string m_url;
    std::string m_name;
    Hash128 m_hash;
    double m_timeoutSeconds = 0.0;
    double m_stallTimeoutSeconds = 0.0;
    BundleHashCheck m_check = BundleHashCheck::Content;
    std::optional<BundleCache> m_cache;  // none for a plain Download
    std::function<void(BundleRequest&)> m_onComplete;

    std::shared_ptr<WebRequest> m_download;
    std::unique_ptr<AssetBundle> m_bundle;
    WebResult m_result = WebResult::None;
    std::string m_error;
    bool m_done = false;
    bool m_abortPending = false;
    bool m_fromCache = false;
};

}  // namespace pimo::platform
