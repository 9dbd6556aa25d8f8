#include "client/platform/base/last_error.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/command_runner.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/pnputil_model.h"
#include "client/platform/model/system_model.h"
#include "platform_fixture.h"

#include <fstream>

using namespace corvane;
namespace fs = std::filesystem;

namespace {

class PnpUtilModelTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        PnpUtilModel::register_tool();
        inf_ = SystemModel::windows_folder() / "inf";
        fs::create_directories(inf_);
    }

    void file(const fs::path& path, const std::string& content = "x") { std::ofstream(path) << content; }
    void knob(const std::string& word) { std::ofstream(root() / "pnputil.knob") << word; }

    CommandResult pnputil(std::vector<std::string> arguments) {
        return CommandRunner::current()->run({(SystemModel::windows_folder() / "System32" / "pnputil.exe").string(),
                                              std::move(arguments)},
                                             std::chrono::seconds(5));
    }

    fs::path inf_;
};

TEST_F(PnpUtilModelTest, DeletesOnlyThePackageFilesInTheInfFolder) {
    file(inf_ / "oem1.inf");
    file(inf_ / "OEM1.PNF");
    file(inf_ / "oem2.inf");
    const auto result = pnputil({"/delete-driver", "oem1.inf"});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_FALSE(fs::exists(inf_ / "oem1.inf"));
    EXPECT_FALSE(fs::exists(inf_ / "OEM1.PNF"));
    EXPECT_TRUE(fs::exists(inf_ / "oem2.inf"));
    EXPECT_EQ(SystemModel::journal().entries(),
              (std::vector<std::string>{"pnputil [\"/delete-driver\", \"oem1.inf\"]",
                                        "Driver store file removed: oem1.inf", "Driver store file removed: OEM1.PNF"}));
}

TEST_F(PnpUtilModelTest, ReachesNothingOutsideTheFolder) {
    const auto outside = root() / "outside.inf";
    file(outside, "outside");
    fs::create_symlink(outside, inf_ / "oem3.inf");
    const struct {
        std::vector<std::string> arguments;
        int exit_code;
    } cases[] = {
        {{"/delete-driver", "../../../outside.inf"}, 2},
        {{"/delete-driver", "oem3.inf"}, 0},  // the link goes, not its target
        {{"/delete-driver"}, 87},
        {{"/add-driver", "oem3.inf"}, 87},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pnputil(c.arguments).exit_code, c.exit_code) << c.arguments.back();
    }
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(fs::symlink_status(inf_ / "oem3.inf")));
}

TEST_F(PnpUtilModelTest, TheKnobDecidesWhatItDoesAndWhetherItIsThere) {
    const struct {
        const char* word;
        bool starts;
        bool inf_left;
        bool pnf_left;
    } cases[] = {
        {"", true, false, false},
        {"leave-inf", true, true, false},
        {"leave-pnf", true, false, true},
        {"fail", true, true, true},
        {"sideways", true, true, true},
        {"absent", false, true, true},
    };
    for (const auto& c : cases) {
        knob(c.word);
        file(inf_ / "oem4.inf");
        file(inf_ / "oem4.pnf");
        const auto result = pnputil({"/delete-driver", "oem4.inf"});
        EXPECT_EQ(result.started, c.starts) << c.word;
        if (!c.starts) {
            EXPECT_EQ(last_error(), win::kErrorFileNotFound);
        }
        EXPECT_EQ(fs::exists(inf_ / "oem4.inf"), c.inf_left) << c.word;
        EXPECT_EQ(fs::exists(inf_ / "oem4.pnf"), c.pnf_left) << c.word;
    }
}

}  // namespace
