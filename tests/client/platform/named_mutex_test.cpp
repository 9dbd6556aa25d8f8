#include "child_process.h"
#include "client/platform/base/last_error.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/process/named_mutex.h"
#include "platform_fixture.h"

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace corvane;

namespace {

std::wstring unique_name(const std::wstring& tag) {
    return L"Global\\CorvaneTest." + tag + L"." + std::to_wstring(::getpid());
}

TEST(NamedMutexTest, SecondProcessIsToldTheMutexIsHeldUntilTheFirstExits) {
    const auto name = unique_name(L"instance");
    {
        ChildProcess first({helper_path(), "hold-mutex", std::string(name.begin(), name.end())});
        ASSERT_EQ(first.read_line(), "acquired=1");

        NamedMutex second(name);
        EXPECT_FALSE(second.acquired());
        EXPECT_EQ(last_error(), win::kErrorAlreadyExists);

        first.close_input();
        ASSERT_EQ(first.wait(), 0);
    }
    NamedMutex next(name);
    EXPECT_TRUE(next.acquired());
}

TEST(NamedMutexTest, ReleasedWhenTheOwnerIsDestroyed) {
    const auto name = unique_name(L"owner");
    {
        NamedMutex owner(name);
        ASSERT_TRUE(owner.acquired());
        NamedMutex other(name);
        EXPECT_FALSE(other.acquired());
    }
    NamedMutex again(name);
    EXPECT_TRUE(again.acquired());
}

TEST(NamedMutexTest, LongNamesStayDistinct) {
    // Names past the socket name limit differ only at their end.
    const std::wstring stem(200, L'x');
    NamedMutex a(unique_name(stem + L"a"));
    NamedMutex b(unique_name(stem + L"b"));
    EXPECT_TRUE(a.acquired());
    EXPECT_TRUE(b.acquired());
    NamedMutex a_again(unique_name(stem + L"a"));
    EXPECT_FALSE(a_again.acquired());
}

TEST(NamedMutexTest, AMutexThatCannotBeCreatedIsNotAcquired) {
    // Without a free descriptor nothing can be created; that must not pass
    // for owning the mutex.
    const int code = run_in_child([] {
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_NOFILE, &none);
        NamedMutex mutex(unique_name(L"nofiles"));
        return mutex.acquired() ? 1 : 0;
    });
    EXPECT_EQ(code, 0);
}

}  // namespace
