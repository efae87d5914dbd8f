#include "runtime/net/HttpRequest.h"

#include "runtime/core/Error.h"
#include "runtime/core/Strings.h"
#include "runtime/net/Url.h"
#include "runtime/time/Loop.h"

#include <curl/curl.h>

namespace quarn {

namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 3;
/// Callers have time-outs of their own; this one only frees a transfer that nobody watches.
constexpr long GiveUpSeconds = 120;

std::string describe(CURLcode code)
{
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return "服务器地址无效。";
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return "无法连接服务器，请检查网络后重试！";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return "无法与服务器建立安全连接。";
    case CURLE_WRITE_ERROR:
        return "服务器返回的数据过大。";
    default:
        return "网络连接中断，请重试！";
    }
}

} // namespace

/// Drives all transfers, and keeps what they share: cookies and TLS sessions.
class HttpRequest::Pool final : public IoSource {
public:
    static Pool& instance()
    {
        static Immortal<Pool> pool;
        return *pool;
    }

    Pool()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        m_share = curl_share_init();
        curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        Loop::addIoSource(*this);
    }

    void add(CURL* handle, bool useCookies)
    {
        if (useCookies) {
            curl_easy_setopt(handle, CURLOPT_SHARE, m_share);
            curl_easy_setopt(handle, CURLOPT_COOKIEFILE, ""); // switches cookies on, without a file
        }
        curl_multi_add_handle(m_multi, handle);
        ++m_running;
        ++m_started;
    }

    void remove(CURL* handle)
    {
        curl_multi_remove_handle(m_multi, handle);
        --m_running;
    }

    bool isBusy() const override { return m_running > 0; }
    std::uint64_t jobsStarted() const override { return m_started; }
    void poll(int maxWait) override;

private:
    CURLM* m_multi;
    CURLSH* m_share;
    int m_running = 0;
    std::uint64_t m_started = 0;
};

/// A request while it is in the pool.
class HttpRequest::Transfer {
public:
    Transfer(HttpRequest& request, Options options)
        : m_options(std::move(options))
    {
        Pool& pool = Pool::instance();
        m_handle = curl_easy_init();
        set(CURLOPT_PRIVATE, &request);
        // Without an address the transfer fails like any other, later; the library would guess a missing scheme.
        if (isWebUrl(m_options.url))
            set(CURLOPT_URL, m_options.url.c_str());
        if (isLoopbackUrl(m_options.url))
            set(CURLOPT_PROXY, "");
        // The usual way to trust a private authority; the library leaves reading it to the program.
        if (const char* authorities = std::getenv("SSL_CERT_FILE"); authorities && *authorities)
            set(CURLOPT_CAINFO, authorities);
        set(CURLOPT_PROTOCOLS_STR, Protocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_TIMEOUT, GiveUpSeconds);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // cancelling must not wait for a name to be looked up
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (m_options.body.empty()) {
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, MaxRedirects);
        } else {
            preparePost();
        }
        pool.add(m_handle, m_options.useCookies);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer()
    {
        Pool::instance().remove(m_handle);
        curl_easy_cleanup(m_handle);
        curl_slist_free_all(m_headers);
    }

    HttpResponse takeResponse(CURLcode code)
    {
        long status = 0;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status)};
        if (code != CURLE_OK) {
            trace(concat("transfer failed: ", curl_easy_strerror(code)));
            response.error = describe(code);
        } else if (status / 100 != 2) {
            response.error = concat("服务器暂时无法访问（", status, "），请稍后重试！");
        } else {
            response.body = std::move(m_received);
        }
        return response;
    }

private:
    template<class T>
    void set(CURLoption option, T value)
    {
        curl_easy_setopt(m_handle, option, value);
    }

    void preparePost()
    {
        m_headers = curl_slist_append(m_headers, concat("Content-Type: ", m_options.contentType).c_str());
        m_headers = curl_slist_append(m_headers, "Expect:");
        set(CURLOPT_HTTPHEADER, m_headers);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_options.body.size()));
        set(CURLOPT_POSTFIELDS, m_options.body.data());
        // When a kept connection breaks, the library silently sends the request again: an order could run twice.
        set(CURLOPT_FRESH_CONNECT, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
    }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.m_received.size() + size > transfer.m_options.maxBytes)
            return 0;
        transfer.m_received.append(data, size);
        return size;
    }

    Options m_options;
    CURL* m_handle = nullptr;
    curl_slist* m_headers = nullptr;
    std::string m_received;
};

void HttpRequest::Pool::poll(int maxWait)
{
    int count = 0;
    curl_multi_poll(m_multi, nullptr, 0, maxWait, nullptr);
    curl_multi_perform(m_multi, &count);

    // One message at a time: a callback may cancel another request that has finished, which withdraws its message.
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
        HttpRequest* finished = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
        const HttpResponse response = finished->m_transfer->takeResponse(message->data.result);
        const Callback<const HttpResponse&> onDone = finished->m_onDone;
        finished->cancel();
        guarded([&] { onDone(response); });
    }
}

Ref<HttpRequest> HttpRequest::start(Options options, Callback<const HttpResponse&> onDone)
{
    return make<HttpRequest>(std::move(options), std::move(onDone));
}

HttpRequest::HttpRequest(Options options, Callback<const HttpResponse&> onDone)
    : m_transfer(std::make_unique<Transfer>(*this, std::move(options)))
    , m_onDone(std::move(onDone))
{}

HttpRequest::~HttpRequest() = default;

void HttpRequest::cancel()
{
    m_transfer.reset();
    m_onDone = nullptr;
}

} // namespace quarn
