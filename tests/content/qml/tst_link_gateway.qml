import QtQuick
import QtTest
import corvane 1.0

// The gate for links the service controls: https on an allowed host only,
// and portal requests that stay on the portal API's scheme, host and port.
HarnessTestCase {
    name: "LinkGateway"

    function cleanup() {
        LinkGateway.allowedHosts = ["corvane.invalid", "*.corvane.invalid"]
    }

    function test_defaultHostsComeFromTheBuild() {
        compare(LinkGateway.allowedHosts, ["corvane.invalid", "*.corvane.invalid"])
    }

    function test_links_data() {
        return [
            { tag: "the site", url: "https://corvane.invalid/", allowed: true },
            { tag: "a subdomain", url: "https://www.corvane.invalid/a?b=c#d", allowed: true },
            { tag: "host in capitals", url: "https://WWW.Corvane.Invalid/", allowed: true },
            { tag: "explicit port", url: "https://www.corvane.invalid:8443/", allowed: true },
            { tag: "plain http", url: "http://www.corvane.invalid/", allowed: false },
            { tag: "foreign host", url: "https://example.invalid/", allowed: false },
            { tag: "suffix without a dot", url: "https://evilcorvane.invalid/", allowed: false },
            { tag: "allowed name inside another host", url: "https://corvane.invalid.example.invalid/", allowed: false },
            { tag: "user info", url: "https://corvane.invalid@example.invalid/", allowed: false },
            { tag: "javascript", url: "javascript:alert(1)", allowed: false },
            { tag: "file", url: "file:///etc/passwd", allowed: false },
            { tag: "relative", url: "/knowledge-base", allowed: false },
            { tag: "empty", url: "", allowed: false },
            { tag: "not a text", url: undefined, allowed: false }
        ]
    }

    function test_links(row) {
        compare(LinkGateway.isAllowedUrl(row.url), row.allowed)
    }

    function test_hostsAreASetting() {
        LinkGateway.allowedHosts = ["help.example.invalid"]
        verify(LinkGateway.isAllowedUrl("https://help.example.invalid/x"))
        verify(!LinkGateway.isAllowedUrl("https://www.help.example.invalid/x"))
        verify(!LinkGateway.isAllowedUrl("https://www.corvane.invalid/"))
    }

    function test_portalRequests_data() {
        return [
            { tag: "path under the API", base: "https://portal.corvane.invalid/api", path: "/auth/sso?path=x",
              result: "https://portal.corvane.invalid/api/auth/sso?path=x" },
            { tag: "API at the root", base: "https://portal.corvane.invalid", path: "/auth/sso?path=x%3Fy%3D1",
              result: "https://portal.corvane.invalid/auth/sso?path=x%3Fy%3D1" },
            { tag: "user info moves the host", base: "https://portal.corvane.invalid", path: "@example.invalid/x",
              result: "" },
            { tag: "longer host name", base: "https://portal.corvane.invalid", path: ".example.invalid/x", result: "" },
            { tag: "other port", base: "https://portal.corvane.invalid:8443", path: "0/x", result: "" },
            { tag: "API over plain http", base: "http://portal.corvane.invalid", path: "/x", result: "" },
            { tag: "no API address", base: "", path: "/x", result: "" }
        ]
    }

    function test_portalRequests(row) {
        compare(LinkGateway.portalRequestUrl(row.base, row.path), row.result)
    }
}
