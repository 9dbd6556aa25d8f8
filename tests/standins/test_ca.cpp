/*
 * Makes a self-signed P-256 authority with OpenSSL and issues server certificates under it. The
 * constructor keeps the authority's certificate and key as PEM text and also writes the
 * certificate to a temporary file, which the destructor removes. Each issue parses that text back
 * into OpenSSL objects of its own, so calls share no OpenSSL state through the object. Both kinds
 * of certificate start from new_certificate, then get an issuer, extensions and, last, a
 * signature.
 */
#include "tests/standins/test_ca.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::standins {
namespace {

// The free function is part of the type, so the deleter holds no state. It must return void, which
// BIO_free_all does and BIO_free does not.
template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

void check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("test CA: ") + what);
    }
}

KeyPtr new_key() {
    KeyPtr key(EVP_EC_gen("P-256"));
    check(key != nullptr, "cannot generate a key");
    return key;
}

std::string to_pem(X509* cert) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    check(PEM_write_bio_X509(bio.get(), cert) == 1, "cannot write certificate");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // The data belongs to the BIO and has no terminating zero, so it is copied by length while the
    // BIO still lives.
    return std::string(data, static_cast<std::size_t>(size));
}

std::string to_pem(EVP_PKEY* key) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    // No cipher and no password: the key is written unencrypted, and key_from_pem can read it
    // without a passphrase.
    check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "cannot write key");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

CertPtr cert_from_pem(const std::string& pem) {
    // The BIO reads the string's memory in place, so the text must outlive it.
    BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    CertPtr cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
    check(cert != nullptr, "cannot read certificate");
    return cert;
}

KeyPtr key_from_pem(const std::string& pem) {
    BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    KeyPtr key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    check(key != nullptr, "cannot read key");
    return key;
}

// The value is in OpenSSL's configuration syntax. The context names the issuer and the subject
// because some values are derived from them: "hash" needs the subject's public key already set,
// and "keyid" copies the issuer's subject key identifier.
void add_extension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    check(ext != nullptr, "cannot make extension");
    const int added = X509_add_ext(cert, ext, -1);
    // X509_add_ext stores a copy, so this one is freed on either outcome, and before the check can
    // throw.
    X509_EXTENSION_free(ext);
    check(added == 1, "cannot add extension");
}

// The part common to the authority and the issued certificates. The result has no issuer,
// extensions or signature yet; the caller adds them.
CertPtr new_certificate(EVP_PKEY* key, const std::string& common_name) {
    CertPtr cert(X509_new());
    check(cert != nullptr, "cannot allocate certificate");
    // The field counts from zero, so 2 means version 3, the one that allows extensions.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    // Keeps the number below 2^127, so its DER form needs no extra leading zero byte: a first byte
    // of 0xFF becomes 0x7F.
    serial[0] &= 0x7F;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    // Starting an hour back tolerates a peer whose clock runs somewhat behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7 * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(common_name.c_str()), -1, -1, 0);
    return cert;
}

}  // namespace

TestCa::TestCa(const std::string& name) {
    KeyPtr key = new_key();
    CertPtr cert = new_certificate(key.get(), name);
    // Issuer and subject are the same name, as a self-signed root requires.
    X509_set_issuer_name(cert.get(), X509_get_subject_name(cert.get()));
    add_extension(cert.get(), cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    add_extension(cert.get(), cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // Must be present in the authority, since issued certificates copy it into their authority key
    // identifier.
    add_extension(cert.get(), cert.get(), NID_subject_key_identifier, "hash");
    // The signature covers all the fields above, so nothing may change after it.
    check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "cannot sign CA");
    certificate_pem_ = to_pem(cert.get());
    private_key_pem_ = to_pem(key.get());

    // A name of its own, made by mkstemps: a name from the process id alone
    // met files left by a killed stand-in of another user, which could not
    // be overwritten, and the caller trusted that stale authority.
    std::string path =
        (std::filesystem::temp_directory_path() / "corvane-test-ca-XXXXXX.pem").string();
    // The 4 is the length of ".pem", which mkstemps leaves alone. It replaces the X's in place, so
    // path then holds the real name.
    const int fd = ::mkstemps(path.data(), 4);
    check(fd >= 0, "cannot create the CA's certificate file");
    const char* data = certificate_pem_.data();
    std::size_t left = certificate_pem_.size();
    // A write may take only part of the data, so the loop advances by what was taken; an
    // interrupted call is simply repeated.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // The destructor does not run when the constructor throws, so the file is closed and
        // removed here first.
        if (written <= 0) {
            ::close(fd);
            ::unlink(path.c_str());
            check(false, "cannot write the CA's certificate file");
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    ::close(fd);
    // Readable by whoever is told to trust it, as the file was before.
    ::chmod(path.c_str(), 0644);
    certificate_file_ = path;
}

TestCa::~TestCa() {
    std::error_code ignored;
    // The overload with an error code does not throw for a failed removal, and a file already gone
    // is no error.
    std::filesystem::remove(certificate_file_, ignored);
}

IssuedCertificate TestCa::issue(const std::vector<std::string>& dns_names,
                                const std::vector<std::string>& ip_addresses) const {
    return issue_valid(dns_names, ip_addresses, -3600, 7 * 24 * 3600);
}

IssuedCertificate TestCa::issue_valid(const std::vector<std::string>& dns_names,
                                      const std::vector<std::string>& ip_addresses, long not_before,
                                      long not_after) const {
    CertPtr ca = cert_from_pem(certificate_pem_);
    KeyPtr ca_key = key_from_pem(private_key_pem_);
    KeyPtr key = new_key();
    // With no DNS name the first address serves as common name; with both lists empty, at(0)
    // throws std::out_of_range.
    const std::string common_name = dns_names.empty() ? ip_addresses.at(0) : dns_names.front();
    CertPtr cert = new_certificate(key.get(), common_name);
    // Replaces the default period set by new_certificate. Both offsets are seconds from now, and
    // negative ones lie in the past.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), not_before);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), not_after);
    X509_set_issuer_name(cert.get(), X509_get_subject_name(ca.get()));
    std::string san;
    for (const std::string& n : dns_names) {
        san += (san.empty() ? "" : ",") + std::string("DNS:") + n;
    }
    for (const std::string& ip : ip_addresses) {
        san += (san.empty() ? "" : ",") + std::string("IP:") + ip;
    }
    add_extension(cert.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
    add_extension(cert.get(), ca.get(), NID_key_usage, "critical,digitalSignature");
    add_extension(cert.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    add_extension(cert.get(), ca.get(), NID_subject_alt_name, san);
    add_extension(cert.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
    check(X509_sign(cert.get(), ca_key.get(), EVP_sha256()) > 0, "cannot sign certificate");
    return {to_pem(cert.get()), to_pem(key.get())};
}

IssuedCertificate TestCa::issue_localhost() const {
    return issue({"localhost"}, {"127.0.0.1", "::1"});
}

IssuedCertificate TestCa::issue_expired_localhost() const {
    // Begins 48 hours ago and ended 24 hours ago, so only the dates set it apart from the
    // issue_localhost certificate.
    return issue_valid({"localhost"}, {"127.0.0.1", "::1"}, -2 * 24 * 3600, -24 * 3600);
}

}  // namespace corvane::standins
