#pragma once
// A certificate authority made at test time: tests trust its certificate
// (written to a PEM file for the trust-store setting) and stand-ins serve
// certificates it issues. Nothing is ever read from or written to the
// system's trust store.

#include <string>
#include <vector>

namespace corvane::standins {

struct IssuedCertificate {
    std::string certificate_pem;
    std::string private_key_pem;
};

class TestCa {
public:
    // `name` goes into the CA's common name, to tell several CAs apart.
    explicit TestCa(const std::string& name = "Corvane Test CA");
    TestCa(const TestCa&) = delete;
    TestCa& operator=(const TestCa&) = delete;
    ~TestCa();

    const std::string& certificate_pem() const { return certificate_pem_; }
    // A PEM file holding only the CA certificate; removed with the object.
    const std::string& certificate_file() const { return certificate_file_; }

    // A server certificate for the given DNS names and IP addresses.
    IssuedCertificate issue(const std::vector<std::string>& dns_names,
                            const std::vector<std::string>& ip_addresses) const;
    // The usual loopback one: "localhost", 127.0.0.1 and ::1.
    IssuedCertificate issue_localhost() const;
    // The loopback one, valid for a day that ended yesterday.
    IssuedCertificate issue_expired_localhost() const;

private:
    // Valid from `not_before` to `not_after`, seconds from now.
    IssuedCertificate issue_valid(const std::vector<std::string>& dns_names,
                                  const std::vector<std::string>& ip_addresses, long not_before,
                                  long not_after) const;

    std::string certificate_pem_;
    std::string private_key_pem_;
    std::string certificate_file_;
};

}  // namespace corvane::standins
