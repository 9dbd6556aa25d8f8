/*
 * Sends one blocking HTTPS GET over a fresh connection and returns the status and body. The given
 * CA file is the only source of trust loaded, and a URL of another form, a failed connection or a
 * failed handshake ends in an exception.
 */
#include "tests/standins/webservice/https_test_client.h"

#include <regex>
#include <stdexcept>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

namespace corvane::standins {

TestHttpsResponse https_get(const std::string& url,
                            const std::vector<std::pair<std::string, std::string>>& headers,
                            const std::string& ca_file) {
    namespace asio = boost::asio;
    namespace beast = boost::beast;
    namespace http = beast::http;

    static const std::regex form(R"(https://([^/:\[\]]+|\[[^\]]+\]):(\d+)(/.*))");
    std::smatch m;
    if (!std::regex_match(url, m, form)) {
        throw std::invalid_argument("not an https URL: " + url);
    }
    std::string host = m[1];
    if (host.front() == '[') {
        // The resolver and the name check take the bare address, "::1".
        host = host.substr(1, host.size() - 2);
    }
    const std::string port = m[2];
    const std::string target = m[3];

    asio::io_context io;
    asio::ssl::context context(asio::ssl::context::tls_client);
    context.load_verify_file(ca_file);
    context.set_verify_mode(asio::ssl::verify_peer);
    beast::ssl_stream<beast::tcp_stream> stream(io, context);
    SSL_set_tlsext_host_name(stream.native_handle(), host.c_str());
    // Verifying the peer covers only the chain; this also ties the certificate to the host, and
    // must be set before the handshake.
    stream.set_verify_callback(asio::ssl::host_name_verification(host));
    asio::ip::tcp::resolver resolver(io);
    beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(10));
    beast::get_lowest_layer(stream).connect(resolver.resolve(host, port));
    stream.handshake(asio::ssl::stream_base::client);

    http::request<http::empty_body> request(http::verb::get, target, 11);
    request.set(http::field::host, host);
    for (const auto& [name, value] : headers) {
        // Replaces a field of the same name, so a caller can override Host, and the last of
        // repeated names wins.
        request.set(name, value);
    }
    http::write(stream, request);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response);
    return {response.result_int(), response.body()};
}

}  // namespace corvane::standins
