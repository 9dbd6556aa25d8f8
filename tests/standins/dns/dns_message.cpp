/*
 * Converts Message values to DNS wire bytes and back. encode() writes the header, the questions
 * and the three record sections through one NameWriter, whose remembered offsets are positions in
 * the output buffer, so the message must start at index 0. decode() moves one cursor through the
 * input with a Reader, whose bounds checks throw, and turns such a throw into an empty result. The
 * other functions build records, queries and replies in the form encode() expects: CNAME and PTR
 * keep their data as a name in target, the other builders as bytes in rdata.
 */
#include "tests/standins/dns/dns_message.h"

#include <arpa/inet.h>

#include <map>
#include <stdexcept>

namespace dns_standin {

namespace {

// High byte first, as DNS requires: 0x1234 is appended as 0x12, 0x34.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v >> 16));
    put16(out, static_cast<std::uint16_t>(v));
}

// A final dot adds no label, so "example.com." and "example.com" split alike. An empty name gives
// no labels, which write() turns into the root name, a single zero byte.
std::vector<std::string> split(const std::string& name) {
    std::vector<std::string> labels;
    std::string label;
    for (char c : name) {
        if (c == '.') {
            labels.push_back(label);
            label.clear();
        } else {
            label += c;
        }
    }
    if (!label.empty()) {
        labels.push_back(label);
    }
    return labels;
}

// Writes names, reusing earlier suffixes through pointers when allowed.
class NameWriter {
public:
    void write(std::vector<std::uint8_t>& out, const std::string& name, bool compress) {
        const auto labels = split(name);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            std::string suffix;
            for (std::size_t j = i; j < labels.size(); ++j) {
                suffix += labels[j] + ".";
            }
            if (compress) {
                if (const auto it = offsets_.find(suffix); it != offsets_.end()) {
                    // The two top bits mark a pointer and the other 14 hold the offset: 12 becomes
                    // 0xC0 0x0C. A pointer ends the name, so no zero byte may follow it.
                    put16(out, static_cast<std::uint16_t>(0xC000 | it->second));
                    return;
                }
            }
            // A pointer has only 14 bits for the offset, so suffixes starting at 0x3FFF or later
            // are written but not remembered. Names written without compression are remembered too
            // and can serve later ones; emplace keeps the first offset of a repeated suffix.
            if (out.size() < 0x3FFF) {
                offsets_.emplace(suffix, static_cast<std::uint16_t>(out.size()));
            }
            // 63 is the largest length that leaves the two top bits clear; a longer one would read
            // as a pointer or a reserved type. The exception passes through encode() to its
            // caller.
            if (labels[i].size() > 63) {
                throw std::invalid_argument("label longer than 63 bytes");
            }
            out.push_back(static_cast<std::uint8_t>(labels[i].size()));
            out.insert(out.end(), labels[i].begin(), labels[i].end());
        }
        out.push_back(0);
    }

private:
    std::map<std::string, std::uint16_t> offsets_;
};

void write_record(std::vector<std::uint8_t>& out, NameWriter& names, const Record& r) {
    names.write(out, r.name, r.compress_owner);
    put16(out, r.type);
    put16(out, r.klass);
    put32(out, r.ttl);
    std::vector<std::uint8_t> data;
    // Non-empty rdata takes precedence over target, so a test can give even a CNAME arbitrary raw
    // bytes.
    if ((r.type == kCname || r.type == kNs || r.type == kPtr) && r.rdata.empty()) {
        const std::size_t length_at = out.size();
        // The length is unknown until compression has run, so two zero bytes hold its place and
        // are patched below.
        put16(out, 0);
        const std::size_t start = out.size();
        names.write(out, r.target, true);
        // A forced rdlength changes only this field; the name's bytes stay as written, so the two
        // can disagree on purpose.
        const auto length = static_cast<std::uint16_t>(r.rdlength.value_or(out.size() - start));
        out[length_at] = static_cast<std::uint8_t>(length >> 8);
        out[length_at + 1] = static_cast<std::uint8_t>(length);
        return;
    }
    put16(out, r.rdlength.value_or(static_cast<std::uint16_t>(r.rdata.size())));
    out.insert(out.end(), r.rdata.begin(), r.rdata.end());
}

// Bounds-checked reads over a borrowed view. The caller owns the position, and the viewed bytes
// must outlive the Reader.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint16_t u16(std::size_t& at) const {
        need(at, 2);
        const auto v = static_cast<std::uint16_t>((bytes_[at] << 8) | bytes_[at + 1]);
        at += 2;
        return v;
    }
    std::uint32_t u32(std::size_t& at) const {
        // The high half is read in its own statement because both reads advance the same position
        // and must happen in this order.
        const std::uint32_t high = u16(at);
        return (high << 16) | u16(at);
    }
    // Follows pointers with a private cursor, while `at` ends just past the name's bytes at its
    // original place, where the next field starts. The result has no final dot, and the root name
    // reads as "".
    std::string name(std::size_t& at) const {
        std::string result;
        std::size_t cursor = at;
        bool jumped = false;
        for (int hops = 0;; ++hops) {
            // Counts labels as well as pointers, so a chain of pointers that leads back to itself
            // stops here instead of running forever.
            if (hops > 128) {
                throw std::out_of_range("name pointer loop");
            }
            need(cursor, 1);
            const std::uint8_t length = bytes_[cursor];
            if ((length & 0xC0) == 0xC0) {
                need(cursor, 2);
                const std::size_t target = ((length & 0x3F) << 8) | bytes_[cursor + 1];
                // Only the first pointer fixes where reading resumes; later jumps happen elsewhere
                // in the message.
                if (!jumped) {
                    at = cursor + 2;
                }
                jumped = true;
                cursor = target;
                continue;
            }
            // Top bits 01 or 10 are neither a plain length nor a pointer.
            if ((length & 0xC0) != 0) {
                throw std::out_of_range("reserved label type");
            }
            if (length == 0) {
                if (!jumped) {
                    at = cursor + 1;
                }
                return result;
            }
            need(cursor + 1, length);
            if (!result.empty()) {
                result += '.';
            }
            result.append(reinterpret_cast<const char*>(&bytes_[cursor + 1]), length);
            cursor += 1 + length;
        }
    }
    void need(std::size_t at, std::size_t count) const {
        if (at + count > bytes_.size()) {
            throw std::out_of_range("message too short");
        }
    }
    std::span<const std::uint8_t> bytes_;
};

Record read_record(const Reader& reader, std::size_t& at) {
    Record r;
    r.name = reader.name(at);
    r.type = reader.u16(at);
    r.klass = reader.u16(at);
    r.ttl = reader.u32(at);
    const std::uint16_t length = reader.u16(at);
    // Checked before the data is touched, so the assign below cannot run past the end of the
    // message.
    reader.need(at, length);
    if (r.type == kCname || r.type == kNs || r.type == kPtr) {
        // A separate cursor lets the name's real extent be compared with RDLENGTH. A compressed
        // name counts only up to and including its pointer, so a bare pointer needs a length of 2.
        std::size_t cursor = at;
        r.target = reader.name(cursor);
        if (cursor != at + length) {
            throw std::out_of_range("name does not fill its record");
        }
    } else {
        r.rdata.assign(reader.bytes_.begin() + at, reader.bytes_.begin() + at + length);
    }
    at += length;
    return r;
}

}  // namespace

Record a(const std::string& name, const std::string& address, std::uint32_t ttl) {
    // rdata is sized first because inet_pton writes its four bytes straight into it.
    Record r{name, kA, kIn, ttl, std::vector<std::uint8_t>(4)};
    if (inet_pton(AF_INET, address.c_str(), r.rdata.data()) != 1) {
        throw std::invalid_argument("not an IPv4 address: " + address);
    }
    return r;
}

Record aaaa(const std::string& name, const std::string& address, std::uint32_t ttl) {
    Record r{name, kAaaa, kIn, ttl, std::vector<std::uint8_t>(16)};
    if (inet_pton(AF_INET6, address.c_str(), r.rdata.data()) != 1) {
        throw std::invalid_argument("not an IPv6 address: " + address);
    }
    return r;
}

Record cname(const std::string& name, const std::string& target, std::uint32_t ttl) {
    Record r{name, kCname, kIn, ttl};
    r.target = target;
    return r;
}

std::string reverse_name(const std::string& address) {
    static const char* const kHex = "0123456789abcdef";
    std::uint8_t bytes[16];
    std::string name;
    if (inet_pton(AF_INET, address.c_str(), bytes) == 1) {
        // The bytes are in network order, so walking backwards puts the most specific part first.
        for (int i = 3; i >= 0; --i) {
            name += std::to_string(bytes[i]) + ".";
        }
        return name + "in-addr.arpa";
    }
    if (inet_pton(AF_INET6, address.c_str(), bytes) != 1) {
        throw std::invalid_argument("not an address: " + address);
    }
    // Within each byte the low nibble comes first: a last byte of 0x01 gives "1.0.".
    for (int i = 15; i >= 0; --i) {
        name += kHex[bytes[i] & 0xF];
        name += '.';
        name += kHex[bytes[i] >> 4];
        name += '.';
    }
    return name + "ip6.arpa";
}

Record ptr(const std::string& address, const std::string& target, std::uint32_t ttl) {
    Record r{reverse_name(address), kPtr, kIn, ttl};
    r.target = target;
    return r;
}

Record soa(const std::string& zone) {
    // Primary and mailbox as uncompressed root names, then five numbers.
    Record r{zone, kSoa, kIn, 3600, {0, 0}};
    // Each value is appended as four bytes, high first: 7200 becomes 00 00 1C 20. With the two
    // root names the data is 22 bytes, all held in rdata, so name compression does not touch it.
    for (std::uint32_t v : {1u, 7200u, 900u, 1209600u, 300u}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            r.rdata.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    }
    return r;
}

Message query(std::uint16_t id, const std::string& name, std::uint16_t type) {
    Message m;
    m.id = id;
    m.questions.push_back({name, type, kIn});
    return m;
}

Message response_to(const Message& q, std::vector<Record> answers, std::uint8_t rcode) {
    // Copying the query carries over its id, question, opcode and recursion_desired, and also any
    // authority or additional records it holds.
    Message m = q;
    m.response = true;
    m.recursion_available = true;
    m.rcode = rcode;
    m.answers = std::move(answers);
    // Records without an owner name answer the question.
    for (auto& r : m.answers) {
        if (r.name.empty() && !q.questions.empty()) {
            r.name = q.questions.front().name;
        }
    }
    return m;
}

std::vector<std::uint8_t> encode(const Message& m) {
    std::vector<std::uint8_t> out;
    put16(out, m.id);
    // A plain response to a recursive query gives 0x80 | 0x01 = 0x81 here, and 0x80 in the next
    // byte when recursion is available and rcode is 0.
    out.push_back(static_cast<std::uint8_t>((m.response ? 0x80 : 0) | ((m.opcode & 0xF) << 3) |
                                            (m.authoritative ? 0x04 : 0) | (m.truncated ? 0x02 : 0) |
                                            (m.recursion_desired ? 0x01 : 0)));
    out.push_back(static_cast<std::uint8_t>((m.recursion_available ? 0x80 : 0) | (m.rcode & 0xF)));
    put16(out, static_cast<std::uint16_t>(m.questions.size()));
    put16(out, static_cast<std::uint16_t>(m.answers.size()));
    put16(out, static_cast<std::uint16_t>(m.authority.size()));
    put16(out, static_cast<std::uint16_t>(m.additional.size()));
    // One writer for the whole message, so a record can point back to a name in the question or in
    // an earlier section.
    NameWriter names;
    for (const auto& q : m.questions) {
        names.write(out, q.name, true);
        put16(out, q.type);
        put16(out, q.klass);
    }
    // This order must match the order of the counts in the header.
    for (const auto* section : {&m.answers, &m.authority, &m.additional}) {
        for (const auto& r : *section) {
            write_record(out, names, r);
        }
    }
    return out;
}

std::optional<Message> decode(std::span<const std::uint8_t> bytes) {
    try {
        const Reader reader(bytes);
        std::size_t at = 0;
        Message m;
        m.id = reader.u16(at);
        // The flag bytes are read directly from the span, without the Reader's own check, so their
        // presence is checked first.
        reader.need(at, 2);
        const std::uint8_t flags1 = bytes[at];
        const std::uint8_t flags2 = bytes[at + 1];
        at += 2;
        m.response = (flags1 & 0x80) != 0;
        m.opcode = (flags1 >> 3) & 0xF;
        m.authoritative = (flags1 & 0x04) != 0;
        m.truncated = (flags1 & 0x02) != 0;
        m.recursion_desired = (flags1 & 0x01) != 0;
        m.recursion_available = (flags2 & 0x80) != 0;
        m.rcode = flags2 & 0xF;
        // A braced list is evaluated left to right, so the four reads take the counts in wire
        // order.
        const std::uint16_t counts[4] = {reader.u16(at), reader.u16(at), reader.u16(at), reader.u16(at)};
        for (std::uint16_t i = 0; i < counts[0]; ++i) {
            Question q;
            q.name = reader.name(at);
            q.type = reader.u16(at);
            q.klass = reader.u16(at);
            m.questions.push_back(q);
        }
        std::vector<Record>* sections[3] = {&m.answers, &m.authority, &m.additional};
        for (int s = 0; s < 3; ++s) {
            for (std::uint16_t i = 0; i < counts[s + 1]; ++i) {
                sections[s]->push_back(read_record(reader, at));
            }
        }
        // Bytes left over after the last counted record make the whole message malformed.
        if (at != bytes.size()) {
            return std::nullopt;
        }
        return m;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string ipv4_text(const std::vector<std::uint8_t>& rdata) {
    if (rdata.size() != 4) {
        return {};
    }
    char text[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, rdata.data(), text, sizeof text);
    return text;
}

}  // namespace dns_standin
