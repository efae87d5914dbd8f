#pragma once

#include "runtime/core/Callback.h"

#include <memory>
#include <string>

namespace quarn {

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Empty on success, else a sentence for the player. A status other than 2xx is an error.
    std::string error;
};

/// One transfer over HTTP or HTTPS that never blocks the loop. It is cancelled when its last reference dies.
class HttpRequest : public Object {
public:
    struct Options {
        std::string url;
        /// With a body the request is a POST, without one a GET. Only a GET follows redirects.
        std::string body;
        std::string contentType;
        /// Sends and keeps the cookies of this run.
        bool useCookies = false;
        /// A longer answer is an error.
        std::size_t maxBytes = 8 << 20;
    };

    /// `onDone` is called once, from `Loop::pollIo`, unless the request is cancelled first.
    [[nodiscard]] static Ref<HttpRequest> start(Options options, Callback<const HttpResponse&> onDone);
    HttpRequest(Options options, Callback<const HttpResponse&> onDone);
    ~HttpRequest() override;

    void cancel();

private:
    class Pool;
    class Transfer;

    std::unique_ptr<Transfer> m_transfer;
    Callback<const HttpResponse&> m_onDone;
};

} // namespace quarn
