// Fuzz target of a bridge pool's downstream path, fed through its real
// socket: a TCP connection's bytes go through the pool's message framing, a
// UDP socket's datagrams through its length check. A scripted bridge on
// loopback sends what the input describes, encoded by the relay stand-in's
// own codec: data packets (number, payload length, confirmation wanted), raw
// bytes, and splits of the stream at odd places. Then:
// - what reached the application is, for a TCP connection, the payloads of
//   packets 1, 2, 3 … in order, each whole, with no number skipped;
// - every message the pool sent back decodes with the stand-in's codec, a
//   confirmation names a number the bridge sent, a retransmission request
//   names a range the pool still missed.
//
// Input: byte 0 picks a TCP or a UDP bridge socket; then operations, each a
// byte of kind followed by its operands.

#include <boost/asio/io_context.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "libcorvane/tunnel/bridge_pool.h"
#include "libcorvane/tunnel/pool_log.h"
#include "tests/libcorvane/tunnel/pool_test_support.h"
#include "tests/libcorvane/tunnel/scripted_bridge.h"
#include "tests/standins/relay/messages.h"

namespace {

using namespace libcorvane;
using namespace libcorvane::test;
namespace wire = relay_standin::wire;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Payloads the bridge sent, by packet number, as the stand-in's codec reads
// them: from the harness's own packets and from raw bytes that happen to
// form data packets.
using Candidates = std::map<std::uint64_t, std::vector<std::string>>;

void collect(Candidates& out, wire::Bytes message) {
    if (wire::message_id(message) != wire::kDataPacket) {
        return;
    }
    const auto number = wire::find_field(message, wire::kPacketNumber);
    const auto payload = wire::find_field(message, wire::kPayload);
    if (!number) {
        return;
    }
    auto& payloads = out[wire::to_uint(*number, 8)];  // listed even without a payload: it may be confirmed
    if (payload && !payload->empty()) {
        payloads.emplace_back(payload->begin(), payload->end());
    }
}

// Cuts a TCP stream into messages as a bridge connection frames them.
void collect_stream(Candidates& out, const std::vector<std::uint8_t>& stream) {
    std::size_t at = 0;
    while (stream.size() - at >= wire::kHeaderSize) {
        const std::size_t body = stream[at + 1] | (stream[at + 2] << 8) | (std::size_t{stream[at + 3]} << 16);
        if (stream.size() - at - wire::kHeaderSize < body) {
            return;
        }
        collect(out, wire::Bytes(stream.data() + at, wire::kHeaderSize + body));
        at += wire::kHeaderSize + body;
    }
}

// True when `delivered` from `at` on is payloads of packets `number`,
// `number` + 1, … in order, each one the bridge sent with that number.
bool in_order(const std::string& delivered, std::size_t at, std::uint64_t number, const Candidates& sent,
              std::uint64_t& next) {
    if (at == delivered.size()) {
        next = number;
        return true;
    }
    const auto it = sent.find(number);
    if (it == sent.end()) {
        return false;
    }
    for (const std::string& payload : it->second) {
        if (delivered.compare(at, payload.size(), payload) == 0 &&
            in_order(delivered, at + payload.size(), number + 1, sent, next)) {
            return true;
        }
    }
    return false;
}

// The same number always carries the same bytes in the harness's packets.
std::string payload_of(std::uint64_t number) {
    std::string bytes(1 + (number * 7919) % 200, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(number * 31 + i);
    }
    return bytes;
}

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), end_(data + size) {}
    bool empty() const { return data_ == end_; }
    std::uint8_t byte() { return empty() ? 0 : *data_++; }
    std::uint64_t varint() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64 && !empty(); shift += 7) {
            const std::uint8_t b = byte();
            value |= std::uint64_t{b & 0x7Fu} << shift;
            if ((b & 0x80) == 0) {
                break;
            }
        }
        return value;
    }
    std::vector<std::uint8_t> bytes(std::size_t n) {
        n = std::min<std::size_t>(n, static_cast<std::size_t>(end_ - data_));
        std::vector<std::uint8_t> out(data_, data_ + n);
        data_ += n;
        return out;
    }

private:
    const std::uint8_t* data_;
    const std::uint8_t* end_;
};

struct World {
    World() {
        network->bridges[1] = make_bridge(1, bridge.tcp_port(), bridge.udp_port(), false);
        network->finals[5] = make_final_server(5, "fs-alias-5");
        network->set_routes({route(1)});
        publish_apps_and_user({app});
    }

    boost::asio::io_context io;
    ScriptedBridge bridge{io};
    std::shared_ptr<FixedNetwork> network = std::make_shared<FixedNetwork>();
    std::shared_ptr<App> app = make_app(7);
    HostRecorder host;
};

// Runs one handler at a time until `done` holds; false after `limit`.
bool pump(boost::asio::io_context& io, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        io.restart();
        io.run_one_for(std::chrono::milliseconds(1));
    }
    return true;
}

World& world() {
    static World* w = new World;  // lives to the end of the process, as the fuzzer's state does
    return *w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& w = world();
    Input input(data, size);
    const bool over_udp = (input.byte() & 1) != 0;
    static BridgePoolDescriptor descriptor = 1;
    ++descriptor;

    w.bridge.received.clear();
    w.bridge.close_tcp();
    Error error;
    auto pool = std::make_shared<BridgePool>(
        w.io, descriptor, w.network, w.app, nullptr, BridgePool::kProtocolTcp,
        BridgePool::Routes{static_cast<std::uint8_t>(over_udp ? 0 : 1), static_cast<std::uint8_t>(over_udp ? 1 : 0),
                           0, 0},
        w.network->finals[5], ipv4_address(0x7F000001), 7777, ManualClock::now(), error,
        std::make_shared<ProcessInformation>(ProcessInformation{"game.exe", 4242}), &ManualClock::now);
    require(error.ok());
    require(pool->start(nullptr, 0) == kSuccess);
    require(pump(w.io, [&] { return w.bridge.count(wire::kProcessInformation) == 1; }, std::chrono::seconds(10)));
    const relay_standin::Gid gid = w.bridge.gid();

    Candidates sent;
    std::vector<std::uint8_t> stream;   // every TCP byte written
    std::vector<std::uint8_t> pending;  // TCP bytes not yet written
    const auto flush = [&] {
        if (!pending.empty()) {
            w.bridge.send_tcp(pending);
            stream.insert(stream.end(), pending.begin(), pending.end());
            pending.clear();
        }
    };
    const auto emit = [&](const std::vector<std::uint8_t>& message) {
        if (over_udp) {
            collect(sent, message);
            w.bridge.send_udp(message);
        } else {
            pending.insert(pending.end(), message.begin(), message.end());
        }
    };
    for (int ops = 0; !input.empty() && ops < 64; ++ops) {
        switch (input.byte() % 4) {
        case 0:
        case 1: {  // a data packet
            const std::uint64_t number = 1 + input.varint() % 64;
            const bool confirm = (input.byte() & 1) != 0;
            const std::string payload = payload_of(number);
            emit(relay_standin::data_packet(
                gid, number, {reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()}, confirm));
            break;
        }
        case 2:  // raw bytes: a message of the input's own making, or garbage
            emit(input.bytes(input.byte()));
            break;
        case 3: {  // cut the TCP stream here, with a turn of the pool in between
            flush();
            w.io.restart();
            w.io.poll();
            break;
        }
        }
    }
    flush();
    // A last message asks for a confirmation of number 0: once it comes back
    // (or the socket is gone), the pool has read everything before it.
    emit(relay_standin::data_packet(gid, 0, {}, true));
    flush();
    const auto done = [&] {
        for (const auto* r : w.bridge.of(wire::kConfirmation)) {
            const auto number = wire::find_field(r->bytes, wire::kConfirmedNumber);
            if (number && wire::to_uint(*number, 8) == 0) {
                return true;
            }
        }
        const auto& socket = pool->sockets().empty() ? nullptr : pool->sockets()[0];
        return !socket || socket->broken() || socket->closed() || pool->closing();
    };
    if (!over_udp) {
        // The pool reads to the end of the stream, then finds it closed.
        w.bridge.shutdown_tcp_send();
    }
    pump(w.io, done, std::chrono::milliseconds(over_udp ? 200 : 2000));

    // In-order delivery: packets 1..n, whole, nothing skipped.
    collect_stream(sent, stream);
    std::uint64_t next = 0;
    require(in_order(w.host.connections[descriptor].received, 0, 1, sent, next));
    require(pool->next_downstream_number() == next);

    // What the pool sent back, through the stand-in's decoder.
    for (const auto& r : w.bridge.received) {
        require(wire::message_id(r.bytes).has_value());
        if (r.id == wire::kConfirmation) {
            const auto field = wire::find_field(r.bytes, wire::kConfirmedNumber);
            require(field.has_value());
            const std::uint64_t confirmed = wire::to_uint(*field, 8);
            require(confirmed == 0 || sent.count(confirmed) != 0);
        } else if (r.id == wire::kRetransmissionRequest) {
            const auto first = wire::find_field(r.bytes, wire::kFirstMissing);
            const auto last = wire::find_field(r.bytes, wire::kLastMissing);
            require(first && last);
            require(wire::to_uint(*first, 8) >= 1 && wire::to_uint(*first, 8) <= wire::to_uint(*last, 8));
        }
    }

    // Everything this input made is freed before the next one, or libFuzzer
    // would look for a leak after every run.
    pool->close("input over");
    w.bridge.close_tcp();
    pump(w.io, [&] { return pool.use_count() == 1; }, std::chrono::seconds(2));
    pool.reset();
    w.io.restart();
    w.io.poll();
    w.host.connections.erase(descriptor);
    w.host.sockets_created.clear();
    w.host.sockets_created.shrink_to_fit();
    w.host.sockets_closed.clear();
    w.host.sockets_closed.shrink_to_fit();
    w.bridge.received.clear();
    w.bridge.received.shrink_to_fit();
    return 0;
}
