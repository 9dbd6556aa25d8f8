// Tunnel kick: registration on the model's hot keys, presses through the
// GUI thread's native event filters, and the closing of the foreground
// program's IPv4 connections in the real TCP table (root).

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "client/network/hot_key_event_filter.h"
#include "client/network/tunnel_kick.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/hot_key_registry.h"
#include "client/platform/model/system_model.h"
#include "client/platform/net/tcp_table.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/platform/platform_fixture.h"

using namespace corvane;
using namespace std::chrono_literals;

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

constexpr int kDefaultKey = 0x6000051;
constexpr int kDefaultModifiers = 0x6000000;

class TunnelKickTest : public PlatformTest {
protected:
    bool press(std::uint32_t modifiers, std::uint32_t key) { return SystemModel::hot_keys().press(modifiers, key); }
};

TEST_F(TunnelKickTest, RegistersTheCombinationTheSettingsName) {
    struct Case {
        const char* name;
        int key;
        int modifiers;
        std::uint32_t system_modifiers;
        const char* description;
    };
    const Case cases[] = {
        {"defaults", kDefaultKey, kDefaultModifiers, win::kModShift | win::kModControl, "Ctrl+Shift+Q"},
        {"no modifiers: Ctrl+Alt", 0x51, 0, win::kModControl | win::kModAlt, "Ctrl+Alt+Q"},
        {"digit with Alt", 0x37, Qt::AltModifier, win::kModAlt, "Alt+7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TunnelKick kick;
        QSignalSpy changed(&kick, &TunnelKick::key_sequence_changed);
        kick.set_key_sequence(c.key, c.modifiers);
        kick.set_enabled(true);
        kick.set_enabled(true);  // once
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toInt(), c.key);
        EXPECT_EQ(changed.at(0).at(1).toInt(), c.modifiers);
        EXPECT_EQ(changed.at(0).at(2).toString(), c.description);
        EXPECT_TRUE(log().contains(std::string("Assigned new sequence for TunnelKick: ") + c.description));
        EXPECT_TRUE(press(c.system_modifiers, static_cast<std::uint32_t>(c.key & 0xFF)));
        kick.set_enabled(false);
        EXPECT_FALSE(press(c.system_modifiers, static_cast<std::uint32_t>(c.key & 0xFF)));
        EXPECT_TRUE(kick.description().isEmpty());
    }
}

TEST_F(TunnelKickTest, KeysOtherThanDigitsAndCapitalsAreRefusedSilently) {
    for (const int key : {0x20, 0x61}) {
        TunnelKick kick;
        QSignalSpy changed(&kick, &TunnelKick::key_sequence_changed);
        kick.set_key_sequence(key, kDefaultModifiers);
        kick.set_enabled(true);
        EXPECT_TRUE(kick.enabled());
        EXPECT_EQ(changed.count(), 0);
        EXPECT_FALSE(press(win::kModShift | win::kModControl, static_cast<std::uint32_t>(key)));
        // A usable key later registers at once.
        kick.set_key_sequence(kDefaultKey, kDefaultModifiers);
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST_F(TunnelKickTest, KeySequenceWhileDisabledIsKeptForTheNextEnabling) {
    TunnelKick kick;
    QSignalSpy changed(&kick, &TunnelKick::key_sequence_changed);
    kick.set_enabled(false);  // already disabled: nothing
    kick.set_key_sequence(0x42, Qt::ControlModifier);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(press(win::kModControl, 0x42));
    kick.set_enabled(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(press(win::kModControl, 0x42));
    // Re-binding while enabled replaces the key at once.
    kick.set_key_sequence(0x43, Qt::ControlModifier);
    EXPECT_FALSE(press(win::kModControl, 0x42));
    EXPECT_TRUE(press(win::kModControl, 0x43));
}

TEST_F(TunnelKickTest, FilterTakesOnlyItsOwnHotKeyAndSurvivesAThrowingAction) {
    int calls = 0;
    HotKeyEventFilter filter([&calls] { ++calls; });
    NativeMessage message;
    message.message = kWmHotkey;
    message.wParam = 7;
    EXPECT_FALSE(filter.nativeEventFilter({}, &message, nullptr));  // not active yet
    filter.set_hot_key_id(7);
    EXPECT_TRUE(filter.nativeEventFilter({}, &message, nullptr));
    message.wParam = 8;
    EXPECT_FALSE(filter.nativeEventFilter({}, &message, nullptr));
    message.wParam = 7;
    message.message = 0x0100;
    EXPECT_FALSE(filter.nativeEventFilter({}, &message, nullptr));
    EXPECT_EQ(calls, 1);

    HotKeyEventFilter throwing([] { throw std::runtime_error("boom"); });
    throwing.set_hot_key_id(7);
    message.message = kWmHotkey;
    EXPECT_FALSE(throwing.nativeEventFilter({}, &message, nullptr));
    EXPECT_TRUE(log().contains("Failed to process native event 786: boom"));
}

// A child process holding TCP connections; ended with the object.
class Holder {
public:
    explicit Holder(std::function<void()> body) {
        pid_ = ::fork();
        if (pid_ == 0) {
            body();
            for (;;) {
                ::pause();
            }
        }
    }
    ~Holder() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_;
};

sockaddr_storage loopback(int family, std::uint16_t port) {
    sockaddr_storage a{};
    if (family == AF_INET) {
        auto& v4 = reinterpret_cast<sockaddr_in&>(a);
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    } else {
        auto& v6 = reinterpret_cast<sockaddr_in6&>(a);
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        v6.sin6_addr = in6addr_loopback;
    }
    return a;
}

int listener(int family, std::uint16_t& port) {
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    auto a = loopback(family, 0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6));
    ::listen(fd, 16);
    socklen_t size = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
    port = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in&>(a).sin_port
                                   : reinterpret_cast<sockaddr_in6&>(a).sin6_port);
    return fd;
}

void connect_to(int family, std::uint16_t port) {
    const int fd = ::socket(family, SOCK_STREAM, 0);
    auto a = loopback(family, port);
    ::connect(fd, reinterpret_cast<sockaddr*>(&a), family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6));
}

std::size_t established(int family, std::uint32_t pid) {
    std::vector<TcpTableRow> rows;
    read_tcp_table(family, &rows);
    std::size_t n = 0;
    for (const auto& r : rows) {
        n += r.owning_pid == pid && r.state == 1 /* established */ ? 1 : 0;
    }
    return n;
}

TEST_F(TunnelKickTest, APressClosesTheForegroundProgramsIpv4ConnectionsOnly) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root";
    }
    std::uint16_t port4 = 0, port6 = 0;
    const int l4 = listener(AF_INET, port4);
    const int l6 = listener(AF_INET6, port6);
    // The listeners live on in a server process; this process lets go of them.
    Holder server([&] {
        connect_to(AF_INET, port4);  // the server's own connection
        for (;;) {
            ::accept(l4, nullptr, nullptr);
        }
    });
    Holder server6([&] {
        for (;;) {
            ::accept(l6, nullptr, nullptr);
        }
    });
    ::close(l4);
    ::close(l6);
    Holder foreground([&] {
        connect_to(AF_INET, port4);
        connect_to(AF_INET, port4);
        connect_to(AF_INET6, port6);
    });
    ASSERT_TRUE(corvane_test::run_until([&] {
        return established(AF_INET, static_cast<std::uint32_t>(foreground.pid())) == 2 &&
               established(AF_INET6, static_cast<std::uint32_t>(foreground.pid())) == 1 &&
               established(AF_INET, static_cast<std::uint32_t>(server.pid())) == 4;
    }));

    SystemModel::set_foreground_process_id(static_cast<std::uint32_t>(foreground.pid()));
    TunnelKick kick;
    kick.set_key_sequence(kDefaultKey, kDefaultModifiers);
    kick.set_enabled(true);
    ASSERT_TRUE(press(win::kModShift | win::kModControl, 0x51));
    ASSERT_TRUE(corvane_test::run_until([&] {
        return established(AF_INET, static_cast<std::uint32_t>(foreground.pid())) == 0;
    }));
    EXPECT_EQ(established(AF_INET6, static_cast<std::uint32_t>(foreground.pid())), 1u);
    // The server's own connection stays; its ends of the closed ones were reset.
    EXPECT_EQ(established(AF_INET, static_cast<std::uint32_t>(server.pid())), 2u);
    std::size_t closed = 0;
    for (const auto& line : log().lines()) {
        closed += line.text.rfind("[TunnelKick] Closed TCP-connection from 127.0.0.1:", 0) == 0 &&
                  line.text.find(":" + std::to_string(port4) + " of process " + std::to_string(foreground.pid())) !=
                      std::string::npos;
    }
    EXPECT_EQ(closed, 2u);

    // No foreground program: owner 0 stands for unknown sockets; nothing is closed.
    SystemModel::set_foreground_process_id(0);
    kick.kick();
    EXPECT_EQ(established(AF_INET, static_cast<std::uint32_t>(server.pid())), 2u);
}

TEST_F(TunnelKickTest, WithoutThePrivilegeEachRowLogsTheDenial) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to become another user";
    }
    const int code = run_in_child([&] {
        std::uint16_t port = 0;
        listener(AF_INET, port);
        connect_to(AF_INET, port);  // its client end; the accepted end waits in the backlog
        if (::setuid(65534) != 0) {
            return 2;
        }
        // So that the process may still read its own descriptors (owners).
        ::prctl(PR_SET_DUMPABLE, 1);
        SystemModel::set_foreground_process_id(static_cast<std::uint32_t>(::getpid()));
        TunnelKick kick;
        kick.kick();
        std::size_t denials = 0;
        for (const auto& line : log().lines()) {
            denials += line.text == "Denied to modify TCP-tables of another processes" ? 1 : 0;
        }
        // Every row of the process is tried: the listener and the client end.
        std::vector<TcpTableRow> rows;
        read_tcp_table(AF_INET, &rows);
        const auto owned = std::count_if(rows.begin(), rows.end(), [](const TcpTableRow& r) {
            return r.owning_pid == static_cast<std::uint32_t>(::getpid());
        });
        return owned == 2 && denials == 2 ? 0 : static_cast<int>(10 * owned + denials);
    });
    EXPECT_EQ(code, 0);
}

}  // namespace
