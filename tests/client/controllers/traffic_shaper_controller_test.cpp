/*
 * Drives the traffic shaper's controller against a real shaper that runs on a fake filter driver
 * and a settings file in a temporary folder. Each test compares three views of one change: what
 * the controller's getters say, which signals it emitted, and what reached the shaper or the
 * stored JSON. The controller asks a callback for the shaper, so tests can run it without one, or
 * bring one in later. The fixture turns the signals into short strings in a single list, which
 * makes their order part of the check.
 */
#include "client/controllers/traffic_shaper_controller.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QTemporaryDir>

#include "client/core/disk_storage.h"
#include "client/divert/traffic_shaper.h"
#include "compat/netfilter/nfapi_fake.h"
#include "tests/client/divert/divert_test_support.h"

using namespace corvane;
using divert_test::Line;
using divert_test::LogRecorder;

namespace {

// Gives the three keys a stored exception needs. Tests add a key or build their own object when
// they want an odd one.
QJsonObject exception(const QString& path, const QString& name = QStringLiteral("Game")) {
    return QJsonObject{{"name", name}, {"type", "app"}, {"path", path}};
}

// Members are destroyed in reverse order: the shaper goes before the io context and the storage it
// was built on, and the storage closes before its folder is removed. Keep that order when adding
// members.
class TrafficShaperControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        nfapi::fake::reset();
        QString error;
        ASSERT_TRUE(storage.open(QDir(dir.path()), error)) << error.toStdString();
    }
    void TearDown() override { nfapi::fake::reset(); }

    std::shared_ptr<TrafficShaper> new_shaper() {
        // The driver is looked up through the callback, so a test can change `driver` under a
        // living shaper.
        shaper = std::make_shared<TrafficShaper>(io, storage, [this] { return driver; });
        return shaper;
    }
    std::unique_ptr<TrafficShaperController> controller() {
        // The callback reads the `shaper` member when it is called. A controller made before
        // new_shaper() therefore finds the shaper afterwards, and gets null until then.
        auto made = std::make_unique<TrafficShaperController>([this] { return shaper; }, &storage);
        // std::to_string prints a bool as a number, so switching on is recorded as "enabled 1" and
        // switching off as "enabled 0".
        QObject::connect(made.get(), &TrafficShaperController::enabledChanged,
                         [this](bool v) { emitted.push_back("enabled " + std::to_string(v)); });
        QObject::connect(made.get(), &TrafficShaperController::throttleOnSlowChanged,
                         [this](bool v) { emitted.push_back("throttle " + std::to_string(v)); });
        QObject::connect(made.get(), &TrafficShaperController::downloadSpeedChanged,
                         [this](int v) { emitted.push_back("download " + std::to_string(v)); });
        QObject::connect(made.get(), &TrafficShaperController::uploadSpeedChanged,
                         [this](int v) { emitted.push_back("upload " + std::to_string(v)); });
        QObject::connect(made.get(), &TrafficShaperController::exceptionsChanged, [this](const QJsonArray& list) {
            emitted.push_back("exceptions " + std::to_string(list.size()));
        });
        return made;
    }
    // Excepted names as the shaper sees them.
    bool excepted(const std::wstring& name) {
        // Flow control is set up once per test: later calls find the fake's entry and skip it. A
        // shaper must exist by now, as the pointer is used unchecked.
        if (nfapi::fake::flow_controls().empty()) {
            shaper->init_flow_control();
        }
        // shape_connection() answers whether the connection is to be shaped, so false means that
        // the name is excepted.
        return !shaper->shape_connection(42, true, name);
    }
    QString stored() { return storage.traffic_shaper_exceptions_json.value().toString(); }

    QTemporaryDir dir;
    DiskStorage storage;
    boost::asio::io_context io;
    std::optional<DivertDriver> driver = DivertDriver::nfsdk;
    std::shared_ptr<TrafficShaper> shaper;
    std::vector<std::string> emitted;
};

TEST_F(TrafficShaperControllerTest, WithoutAShaperReadsAreOffAndWritesDoNothing) {
    auto& log = LogRecorder::fresh();
    auto c = controller();
    EXPECT_FALSE(c->enabled());
    EXPECT_FALSE(c->throttleOnSlow());
    EXPECT_EQ(c->downloadSpeed(), 0);
    EXPECT_EQ(c->uploadSpeed(), 0);
    c->setEnabled(true);
    c->setThrottleOnSlow(true);
    c->setDownloadSpeed(3);
    c->setUploadSpeed(3);
    // With no shaper the four setters change nothing and announce nothing, so a page is not told
    // of a value that was never taken.
    EXPECT_TRUE(emitted.empty());
    c->addException(exception("C:/Games/game.exe"));  // still stored and announced
    EXPECT_EQ(emitted, std::vector<std::string>{"exceptions 1"});
    EXPECT_TRUE(log.contains("[Traffic shaper] Not allocated yet"));
}

// The rows share one controller and one shaper and run in order, so each row's numbers include
// what earlier rows left. The download limit of 1048575 set in the third row, for instance, stays
// until the last row resets it.
TEST_F(TrafficShaperControllerTest, PropertiesAndSignals) {
    new_shaper();
    auto c = controller();
    // Speeds are whole MB/s, limits are bytes: 5 gives 5 * 1048576 = 5242880, and 1048575 reads
    // back as 0 because the division rounds down. The largest speed is 4095, as 4096 << 20 would
    // no longer fit in 32 bits. The signal carries the number that was asked for, so setting 5000
    // emits "upload 5000" while the getter says 4095.
    const struct {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> emitted;
        int download, upload;
        std::uint32_t download_bytes, upload_bytes;
        bool enabled;
    } cases[] = {
        {"download in MB/s", [&] { c->setDownloadSpeed(5); }, {"download 5"}, 5, 0, 5242880, 0, false},
        {"same value emitted again", [&] { c->setDownloadSpeed(5); }, {"download 5"}, 5, 0, 5242880, 0, false},
        {"just below one MB/s reads 0", [&] { shaper->set_speed_limit(0, 1048575); }, {}, 0, 0, 1048575, 0, false},
        {"one MB/s reads 1", [&] { shaper->set_speed_limit(1, 1048576); }, {}, 0, 1, 1048575, 1048576, false},
        {"too large is clamped", [&] { c->setUploadSpeed(5000); }, {"upload 5000"}, 0, 4095, 1048575, 4095u << 20,
         false},
        {"negative is clamped", [&] { c->setUploadSpeed(-3); }, {"upload -3"}, 0, 0, 1048575, 0, false},
        {"reset of a zero limit does nothing", [&] { c->resetUploadSpeed(); }, {}, 0, 0, 1048575, 0, false},
        {"switch on", [&] { c->setEnabled(true); }, {"enabled 1"}, 0, 0, 1048575, 0, true},
        {"reset switches off", [&] { c->resetEnabled(); }, {"enabled 0"}, 0, 0, 1048575, 0, false},
        {"refused on the packet filter",
         [&] {
             // Switching on is refused under this driver, and the signal then reports the state
             // that really holds, "enabled 0". The driver is put back within the step so that
             // later rows are not affected.
             driver = DivertDriver::winpkf;
             c->setEnabled(true);
             driver = DivertDriver::nfsdk;
         },
         {"enabled 0"}, 0, 0, 1048575, 0, false},
        {"slow proxy and its reset",
         [&] {
             // The second reset finds the switch already off and stays silent, hence a single
             // "throttle 0".
             c->setThrottleOnSlow(true);
             c->resetThrottleOnSlow();
             c->resetThrottleOnSlow();
         },
         {"throttle 1", "throttle 0"}, 0, 0, 1048575, 0, false},
        {"download reset",
         [&] {
             // A reset emits only if there is something to reset: here the limit is 2 MB/s,
             // whereas the upload reset above found 0 and emitted nothing.
             c->setDownloadSpeed(2);
             c->resetDownloadSpeed();
         },
         {"download 2", "download 0"}, 0, 0, 0, 0, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Signals are compared per row, so those of the row before have to go first.
        emitted.clear();
        k.act();
        EXPECT_EQ(emitted, k.emitted);
        EXPECT_EQ(c->downloadSpeed(), k.download);
        EXPECT_EQ(c->uploadSpeed(), k.upload);
        EXPECT_EQ(shaper->speed_limit(0), k.download_bytes);
        EXPECT_EQ(shaper->speed_limit(1), k.upload_bytes);
        EXPECT_EQ(c->enabled(), k.enabled);
        // Reads through the meta-object as well, the way QML reaches the property.
        EXPECT_EQ(c->property("enabled").toBool(), k.enabled);
    }
}

TEST_F(TrafficShaperControllerTest, ExceptionListRoundTrip) {
    new_shaper();
    auto c = controller();
    auto& log = LogRecorder::fresh();
    auto extra = exception("C:\\Program Files\\Game\\Game.EXE");
    // A key outside the three known ones, to show that it is dropped when the list is stored.
    extra.insert("icon", "x.png");
    c->addException(extra);
    // The list keeps both entries, since they differ in path, although both come down to the
    // process name game.exe.
    c->addException(exception("D:/Games/game.exe", "Same"));  // same process name
    // Lacks "type": the object is refused with an error in the log, and neither the list nor its
    // signal changes.
    c->addException(QJsonObject{{"name", "x"}, {"path", "y"}});
    EXPECT_EQ(emitted, (std::vector<std::string>{"exceptions 1", "exceptions 2"}));
    const auto lines = log.take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), Line{Log::Error, "[TrafficShaper] Missing key type in exception object"}),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), Line{Log::Info, "[TrafficShaper] 1 exceptions applied"}),
              lines.end());
    // The shaper knows the exception by the last part of its path in lower case: Game.EXE with
    // backslashes matches game.exe.
    EXPECT_TRUE(excepted(L"game.exe"));
    EXPECT_FALSE(excepted(L"other.exe"));

    // Stored compactly, with exactly the three keys and no "dummy".
    EXPECT_EQ(stored(), QStringLiteral(R"([{"name":"Game","path":"C:\\Program Files\\Game\\Game.EXE","type":"app"},)"
                                       R"({"name":"Same","path":"D:/Games/game.exe","type":"app"}])"));
    const auto shown = c->exceptions();
    ASSERT_EQ(shown.size(), 2);
    for (const auto& element : shown) {
        EXPECT_EQ(element.toObject().value("dummy"), QJsonValue(QString()));
    }

    // Two entries are listed, so valid indexes are 0 and 1; these are the nearest ones outside on
    // either side.
    for (int bad : {-1, 2}) {
        c->removeException(bad);
        EXPECT_TRUE(log.contains("[TrafficShaper] invalid exception index: " + std::to_string(bad)));
    }
    emitted.clear();
    c->removeException(0);
    c->clearExceptions();
    EXPECT_EQ(emitted, (std::vector<std::string>{"exceptions 1", "exceptions 0"}));
    EXPECT_EQ(stored(), QStringLiteral("[]"));
    // Clearing the list must reach the shaper too, not just the stored text.
    EXPECT_FALSE(excepted(L"game.exe"));
}

// Each row stores a text and then builds a new controller, because the stored list is read while
// the controller is being built. Elements that are not objects are passed over silently, while an
// object lacking a key costs a warning; the last row so loads one of its four elements.
TEST_F(TrafficShaperControllerTest, StoredDataVariants) {
    const struct {
        const char* what;
        const char* json;
        int loaded;
        std::vector<Line> warnings;
    } cases[] = {
        {"empty array", "[]", 0, {}},
        {"nothing stored", "", 0, {}},
        {"not JSON", "{oops", 0, {}},
        {"an object", R"({"a":1})", 0, {{Log::Warning, "[TrafficShaper] invalid exceptions data"}}},
        {"odd elements",
         R"([1, "x", {"name":"a","type":"t","path":"C:/a.exe","icon":"i"}, {"name":"b","path":"C:/b.exe"}])",
         1,
         {{Log::Warning, "[TrafficShaper] invalid exception data: missing type"}}},
    };
    new_shaper();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        storage.traffic_shaper_exceptions_json.set_value(QString::fromUtf8(k.json));
        // The log has to be emptied before the controller is built, since the warnings come from
        // its construction.
        auto& log = LogRecorder::fresh();
        auto c = controller();
        std::vector<Line> warnings;
        for (const auto& line : log.take()) {
            if (line.level == Log::Warning) {
                warnings.push_back(line);
            }
        }
        EXPECT_EQ(warnings, k.warnings);
        EXPECT_EQ(c->exceptions().size(), k.loaded);
    }
    // Loaded objects keep every key they were stored with.
    EXPECT_EQ(controller()->exceptions().at(0).toObject().value("icon").toString(), "i");
}

// A shaper created after the list was filled knows nothing of it until apply_exceptions() runs;
// the controller does not notice the new shaper by itself.
TEST_F(TrafficShaperControllerTest, EveryNewShaperGetsTheList) {
    auto c = controller();
    c->addException(exception("C:/Games/Game.exe"));
    new_shaper();
    EXPECT_FALSE(excepted(L"game.exe"));
    QObject announcer;
    // Any signal will do to call the slot, and a plain QObject offers this one. It fires only when
    // the name really changes, which holds for the first non-empty name.
    QObject::connect(&announcer, &QObject::objectNameChanged, c.get(), &TrafficShaperController::apply_exceptions);
    announcer.setObjectName("loaded");  // as the application object announces a new shaper
    EXPECT_TRUE(excepted(L"game.exe"));
}

}  // namespace
