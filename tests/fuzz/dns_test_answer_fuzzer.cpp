// Fuzz target of the DNS test's answers: any datagram the test's socket
// receives is read for an A or AAAA record of class IN. Nothing may read
// past the datagram; a datagram that is no answer (its QR bit clear) or is
// only a header never counts.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "client/network/dns_pinger.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly the datagram's bytes, so that a read past it is seen.
    const QByteArray answer(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool found = corvane::DnsPinger::has_ip_records(answer);
    require(!found || (size > 12 && (data[2] & 0x80) != 0));
    if (size > 2) {
        QByteArray query = answer;
        query[2] = static_cast<char>(query[2] & 0x7F);
        require(!corvane::DnsPinger::has_ip_records(query));
    }
    require(!corvane::DnsPinger::has_ip_records(answer.left(12)));
    return 0;
}
