/*
 * Tells whether an address is a web address and whether it points at this machine. Both checks use
 * one helper, which lower-cases the address, requires an http or https prefix and has libcurl pick
 * out the host, so they agree on what is well formed.
 */
#include "runtime/net/Url.h"

#include "runtime/core/Strings.h"

#include <curl/curl.h>

#include <memory>

namespace quarn {

namespace {

/// The host of a web address in small letters; empty for anything else.
std::string webHost(std::string_view url)
{
    const std::string lower = toLower(url);
    // c_str() below ends at the first NUL, so libcurl would judge only the part before it.
    if ((!lower.starts_with("http://") && !lower.starts_with("https://")) || lower.find('\0') != std::string::npos)
        return {};

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, lower.c_str(), 0) != CURLUE_OK
        || curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(host, curl_free);
    return host;
}

} // namespace

bool isWebUrl(std::string_view url)
{
    return !webHost(url).empty();
}

bool isLoopbackUrl(std::string_view url)
{
    const std::string host = webHost(url);
    // Keeps out a name such as 127.example.com, which has the prefix but is no number. An empty
    // host passes this test and fails the prefix test.
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

} // namespace quarn
