/*
 * Checks how the console writer turns a message into one line of coloured markup and which
 * messages its filters let through. Each log gets a sink that appends to a list, so a test sees
 * exactly what would be shown. Filters go in before the first write, because the first message
 * closes the set.
 */
#include "client/log/log.h"
#include "client/log/qml_console_log.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

using namespace corvane;

namespace {

// The sink captures this object's address, so it must stay in place for as long as the log may
// write.
struct Lines {
    QStringList lines;
    QmlConsoleLog::Sink sink() {
        return [this](const QString& line) { lines << line; };
    }
};

TEST(QmlConsoleLog, RendersColourLevelAndEscapedMessage) {
    struct Case {
        int level;
        std::string message;
        const char* expected;
    } cases[] = {
        {Log::Error, "Cannot open", "<font color='red'>[Error] Cannot open</font>"},
        {Log::Warning, "Restart proxy", "<font color='orange'>[Warning] Restart proxy</font>"},
        {Log::Info, "Start", "<font color=''>[Info ] Start</font>"},
        {7, "odd", "<font color=''>[???] odd</font>"},
        // Outside text must not turn into markup in the console window.
        {Log::Debug, "<b>x</b> & 'y'", "<font color=''>[Debug] &lt;b&gt;x&lt;/b&gt; &amp; 'y'</font>"},
    };
    // Levels without a colour still get the font tag, with an empty colour, and an unknown level
    // such as 7 is rendered rather than dropped.
    for (const auto& c : cases) {
        EXPECT_EQ(QmlConsoleLog::render(c.level, c.message).toStdString(), c.expected) << c.message;
    }
}

TEST(QmlConsoleLog, FiltersKeepOnlyMatchingMessages) {
    Lines out;
    QmlConsoleLog log(out.sink());
    log.add_filter("[ImagesCache]");
    log.add_filter("BannerCarousel");
    log.add_filter("[RemoteConfig]");

    log.write(Log::Info, "[RemoteConfig] Configuration received");
    log.write(Log::Info, "Start proxy");
    log.write(Log::Debug, "Rig");  // shorter than every filter
    // A filter may match in the middle of the text; one match among the three is enough.
    log.write(Log::Warning, "x BannerCarousel y");
    ASSERT_EQ(out.lines.size(), 2);
    EXPECT_TRUE(out.lines[0].contains("[RemoteConfig] Configuration received"));
    EXPECT_TRUE(out.lines[1].contains("BannerCarousel"));
}

TEST(QmlConsoleLog, EmptyFilterMatchesEverythingAndNoFilterKeepsAll) {
    Lines a;
    QmlConsoleLog with_empty(a.sink());
    // Every text contains the empty string, so this filter lets everything pass.
    with_empty.add_filter("");
    with_empty.write(Log::Info, "anything");
    EXPECT_EQ(a.lines.size(), 1);

    Lines b;
    QmlConsoleLog without(b.sink());
    without.write(Log::Info, "one");
    without.write(Log::Info, "two");
    EXPECT_EQ(b.lines.size(), 2);
}

TEST(QmlConsoleLog, FiltersAreFixedAfterTheFirstMessageEvenAFilteredOne) {
    Lines out;
    QmlConsoleLog log(out.sink());
    log.add_filter("keep");
    // No line reaches the sink, yet this write already counts as the start.
    log.write(Log::Info, "dropped");
    EXPECT_TRUE(out.lines.isEmpty());
    try {
        log.add_filter("late");
        FAIL() << "expected std::logic_error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Filters cannot be set after log starts");
    }
}

}  // namespace
