// The built cleaner run as a child on generated model folders: what it
// prints (in order), the boxes on standard error, its exit status, what is
// left in the INF folder and beside the model, and what the model's pnputil
// journalled. Cases that need a failure no folder can produce run the same
// cleaner through the seam driver.

#include "child_run.h"
#include "inf_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <set>

namespace {

namespace fs = std::filesystem;

// One run of the cleaner: how to set up the model, which program to start, and everything expected
// afterwards. In out and err, {inf} stands for the path of the INF folder and {inf8} for the same
// path as 8-bit messages show it.
struct RunCase {
    // A constructor rather than an aggregate: most cases leave the naming of
    // the configuration folder alone.
    RunCase(std::string name, std::function<void(InfFixture&)> setup, std::string seam, std::vector<std::string> out,
            std::vector<std::string> err, int status, std::set<std::string> removed, std::vector<std::string> journal,
            std::string config_name = "config", std::string config_name_narrowed = "config",
            std::string xdg_config_home = "")
        : name(std::move(name)), setup(std::move(setup)), seam(std::move(seam)), out(std::move(out)),
          err(std::move(err)), status(status), removed(std::move(removed)), journal(std::move(journal)),
          config_name(std::move(config_name)), config_name_narrowed(std::move(config_name_narrowed)),
          xdg_config_home(std::move(xdg_config_home)) {}

    std::string name;
    // Called on a fresh fixture before the first snapshot, so whatever it creates counts as the
    // state before the run.
    std::function<void(InfFixture&)> setup;
    std::string seam;  // empty: the program itself
    std::vector<std::string> out;
    std::vector<std::string> err;
    int status;
    // Each name must exist after the setup and be gone after the run; entries not named here must
    // stay as they were, content included.
    std::set<std::string> removed;  // entries of the INF folder
    std::vector<std::string> journal;
    std::string config_name;
    // Narrowing keeps the low byte of each character: U+0142 becomes 0x42, "B", and U+0441 becomes
    // 0x41, "A", while U+00E9 fits in a byte and stays.
    std::string config_name_narrowed;  // as it shows in 8-bit messages
    std::string xdg_config_home;       // empty: the fixture's configuration folder
};

// Failures name the case, not its bytes.
void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

// Begins the box of an error that ends the run with status 1; the same message also goes to
// standard output after "Error: ".
const std::string kFatal = "Cannot delete cached NDIS-driver: ";
const std::string kFoundOurs = "It's a file of Corvane, delete...";
// Expected whenever no PNF is left once pnputil has run, whether there never was one or pnputil
// removed it.
const std::string kNoPnf = "Precompiled INF was not created";

// The journal entry of one pnputil call. It comes before the entries for the files that call
// removed.
std::string pnputil(const std::string& package) {
    return "pnputil [\"/delete-driver\", \"" + package + "\"]";
}
// One entry for each file pnputil removes. What the cleaner deletes itself has no such entry and
// shows as a "Deleted:" line in the output instead, which is how the cases tell the two apart.
std::string removed_by_pnputil(const std::string& name) {
    return "Driver store file removed: " + name;
}

// Files any INF folder of a machine holds beside ours.
void other_packages(InfFixture& model) {
    model.file("machine.inf", inf_text(kBooster));  // not an oem file: never read
    // This one has the right start and the wrong ending, the next the right ending after an extra
    // letter. Both hold our name, so a looser match would show as a "Found:" line.
    model.file("oem0.txt", inf_text(kBooster));
    model.file("noem1.inf", inf_text(kBooster));
}

// Each row gives name, setup, seam, output, boxes, status, removed entries and journal, in that
// order; the last rows' extra strings are the configuration folder's name, its narrowed form and a
// value for XDG_CONFIG_HOME. Output and journal are compared in order, so a row also fixes the
// sequence of steps.
std::vector<RunCase> cases() {
    return {
        {"no oem file", [](InfFixture& m) { other_packages(m); }, "", {"No INF-files found"}, {}, 0, {}, {}},
        {"empty folder", [](InfFixture& m) { m.create_inf(); }, "", {"No INF-files found"}, {}, 0, {}, {}},
        {"no folder", [](InfFixture&) {}, "", {"No INF-files found"}, {}, 0, {}, {}},
        {"a folder named like a package", [](InfFixture& m) {
             // The name matches but the entry is a folder. The expected output is empty: neither a
             // "Found:" line nor the one for no files.
             m.folder("oem9.inf");
             other_packages(m);
         }, "", {}, {}, 0, {}, {}},
        {"8-bit name", [](InfFixture& m) {
             other_packages(m);
             // The plain course: pnputil removes both files, so the cleaner has nothing left to
             // delete and prints no "Deleted:" line.
             m.file("oem1.inf", inf_text(kBooster));
             m.file("oem1.pnf", "precompiled");
         }, "",
         {"Found: oem1.inf", kFoundOurs, kNoPnf}, {}, 0, {"oem1.inf", "oem1.pnf"},
         {pnputil("oem1.inf"), removed_by_pnputil("oem1.inf"), removed_by_pnputil("oem1.pnf")}},
        {"UTF-16 name at even offsets", [](InfFixture& m) {
             // Uses the other of our two names, so this case and the one before cover both names
             // and both encodings.
             m.file("oem2.inf", utf16_inf(kNdisFilter));
             m.file("oem2.pnf", "precompiled");
         }, "",
         {"Found: oem2.inf", kFoundOurs, kNoPnf}, {}, 0, {"oem2.inf", "oem2.pnf"},
         {pnputil("oem2.inf"), removed_by_pnputil("oem2.inf"), removed_by_pnputil("oem2.pnf")}},
        {"names not ours", [](InfFixture& m) {
             // Four near misses: our name at odd offsets, in other letter case, cut before its
             // last word, and a file that consists of 19 of the name's 20 characters, where the
             // text ends before a match is complete. All are found, none is taken as ours, and no
             // pnputil call is journalled.
             m.file("oem3.inf", odd_utf16_inf(kBooster));
             m.file("oem4.inf", inf_text("Corvane game booster"));
             m.file("oem5.inf", inf_text("Corvane NDIS LightWeight"));
             m.file("oem6.inf", std::string(kBooster.substr(0, 19)));
             m.file("oem6.pnf", "precompiled");
         }, "",
         {"Found: oem3.inf", "Found: oem4.inf", "Found: oem5.inf", "Found: oem6.inf"}, {}, 0, {}, {}},
        {"pnputil leaves the INF", [](InfFixture& m) {
             // The INF outlives the pnputil call, so the cleaner deletes it itself: a "Deleted:"
             // line and no journal entry for it. The PNF went with pnputil, hence the line for no
             // PNF.
             m.knob("leave-inf");
             m.file("oem4.inf", inf_text(kBooster));
             m.file("oem4.pnf", "precompiled");
         }, "",
         {"Found: oem4.inf", kFoundOurs, "Deleted: {inf}/oem4.inf", kNoPnf}, {}, 0, {"oem4.inf", "oem4.pnf"},
         {pnputil("oem4.inf"), removed_by_pnputil("oem4.pnf")}},
        {"pnputil leaves the PNF", [](InfFixture& m) {
             // The reverse of the case before: the INF goes with pnputil, the PNF is left to the
             // cleaner.
             m.knob("leave-pnf");
             m.file("oem5.inf", inf_text(kNdisFilter));
             m.file("oem5.pnf", "precompiled");
         }, "",
         {"Found: oem5.inf", kFoundOurs, "Deleted: {inf}/oem5.pnf"}, {}, 0, {"oem5.inf", "oem5.pnf"},
         {pnputil("oem5.inf"), removed_by_pnputil("oem5.inf")}},
        {"pnputil fails: its status does not count", [](InfFixture& m) {
             m.knob("fail");
             // There is no PNF here, so after deleting the INF itself the cleaner still reports
             // that none was created.
             m.file("oem6.inf", utf16_inf(kBooster));
         }, "",
         {"Found: oem6.inf", kFoundOurs, "Deleted: {inf}/oem6.inf", kNoPnf}, {}, 0, {"oem6.inf"},
         {pnputil("oem6.inf"), "Driver package not deleted (pnputil.knob: fail): oem6.inf"}},
        {"upper-case package with its upper-case PNF", [](InfFixture& m) {
             m.knob("fail");
             // The output names the PNF OEM10.pnf, the package's name with a lower-case ending,
             // while the file that must go is OEM10.PNF. The lookup therefore has to ignore case.
             m.file("OEM10.INF", inf_text(kBooster));
             m.file("OEM10.PNF", "precompiled");
         }, "",
         {"Found: OEM10.INF", kFoundOurs, "Deleted: {inf}/OEM10.INF", "Deleted: {inf}/OEM10.pnf"}, {}, 0,
         {"OEM10.INF", "OEM10.PNF"},
         {pnputil("OEM10.INF"), "Driver package not deleted (pnputil.knob: fail): OEM10.INF"}},
        {"undeletable PNF: the box, then the next file", [](InfFixture& m) {
             m.file("oem11.inf", inf_text(kBooster));
             // A folder in the PNF's place cannot be deleted as a file, neither by pnputil
             // (journal) nor by the cleaner (box). It stays, the next package is still handled,
             // and the status remains 0.
             m.folder("oem11.pnf");
             m.file("oem12.inf", inf_text(kNdisFilter));
         }, "",
         {"Found: oem11.inf", kFoundOurs, "Found: oem12.inf", kFoundOurs, kNoPnf},
         {"Cannot delete precompiled INF: Cannot delete file \"{inf8}/oem11.pnf\" (error 5)"}, 0,
         {"oem11.inf", "oem12.inf"},
         {pnputil("oem11.inf"), removed_by_pnputil("oem11.inf"), "Driver store file not removed: oem11.pnf (error 5)",
          pnputil("oem12.inf"), removed_by_pnputil("oem12.inf")},
         "cfg-\u00e9-\u0142", "cfg-\u00e9-B"},
        {"undeletable INF ends the run", [](InfFixture& m) {
             // The knob leaves the INF to the cleaner, and the seam makes that deletion fail.
             // Unlike a PNF that cannot be deleted, this ends the run: oem14.inf is never reported
             // and the status is 1.
             m.knob("leave-inf");
             m.file("oem13.inf", inf_text(kBooster));
             m.file("oem14.inf", inf_text(kBooster));
         }, "inf-undeletable",
         {"Found: oem13.inf", kFoundOurs, "Error: Cannot delete file \"{inf8}/oem13.inf\" (error 5)"},
         {kFatal + "Cannot delete file \"{inf8}/oem13.inf\" (error 5)"}, 1, {}, {pnputil("oem13.inf")},
         "\u0441fg-\u00fc", "Afg-\u00fc"},
        {"pnputil missing", [](InfFixture& m) {
             // Nothing was started, so the journal is empty. The run ends at the first package:
             // neither file is removed and oem16.inf is not reached.
             m.knob("absent");
             m.file("oem15.inf", inf_text(kBooster));
             m.file("oem16.inf", inf_text(kBooster));
         }, "",
         {"Found: oem15.inf", kFoundOurs, "Error: Cannot execute process (GLE=2, hInst=2)"},
         {kFatal + "Cannot execute process (GLE=2, hInst=2)"}, 1, {}, {}},
        {"pnputil started without an instance", [](InfFixture& m) { m.file("oem15.inf", inf_text(kBooster)); },
         "launch-no-instance",
         {"Found: oem15.inf", kFoundOurs, "Error: Cannot execute process (hInst=32)"},
         {kFatal + "Cannot execute process (hInst=32)"}, 1, {}, {}},
        {"redirection stays on: no pnputil, the deletions still run", [](InfFixture& m) {
             // With no pnputil call the journal stays empty, and both files fall to the cleaner's
             // own deletions, one "Deleted:" line each.
             m.file("oem16.inf", inf_text(kBooster));
             m.file("oem16.pnf", "precompiled");
         }, "redirection-fails",
         {"Found: oem16.inf", kFoundOurs, "Deleted: {inf}/oem16.inf", "Deleted: {inf}/oem16.pnf"}, {}, 0,
         {"oem16.inf", "oem16.pnf"}, {}},
        {"a link, a FIFO and a socket are not read", [](InfFixture& m) {
             // The link's target holds our name, so following it would make oem7.inf count as
             // ours. An open of the FIFO that waited for a writer would leave the child hanging.
             // Since no package is recognised, oem7.pnf stays too.
             m.link("oem7.inf", m.outside_file("ours.inf", inf_text(kBooster)));
             m.fifo("oem8.inf");
             m.socket("oem80.inf");
             m.file("oem7.pnf", "precompiled");
         }, "",
         {"Found: oem7.inf", "Cannot open file oem7.inf", "Found: oem8.inf", "Cannot open file oem8.inf",
          "Found: oem80.inf", "Cannot open file oem80.inf"},
         {}, 0, {}, {}},
        {"PNF files that are links: the links go, never what they point to", [](InfFixture& m) {
             // The knob leaves both links to the cleaner. One points to a file and the other to a
             // folder, and the comparison of the outside folder at the end shows if either target
             // was touched.
             m.knob("leave-pnf");
             m.file("oem17.inf", inf_text(kBooster));
             m.link("oem17.pnf", m.outside_file("kept.pnf", "precompiled elsewhere"));
             m.file("oem18.inf", utf16_inf(kNdisFilter));
             m.link("oem18.pnf", m.outside());
         }, "",
         {"Found: oem17.inf", kFoundOurs, "Deleted: {inf}/oem17.pnf", "Found: oem18.inf", kFoundOurs,
          "Deleted: {inf}/oem18.pnf"},
         {}, 0, {"oem17.inf", "oem17.pnf", "oem18.inf", "oem18.pnf"},
         {pnputil("oem17.inf"), removed_by_pnputil("oem17.inf"), pnputil("oem18.inf"), removed_by_pnputil("oem18.inf")}},
        {"pnputil removes a PNF link, not the package it points to", [](InfFixture& m) {
             m.file("oem19.inf", inf_text(kNdisFilter));
             // The link points at the next package. If the removal followed it, oem20.inf would be
             // missing from the output and from the folder.
             m.link("oem19.pnf", "oem20.inf");
             m.file("oem20.inf", inf_text("Other Vendor"));
         }, "",
         {"Found: oem19.inf", kFoundOurs, kNoPnf, "Found: oem20.inf"}, {}, 0, {"oem19.inf", "oem19.pnf"},
         {pnputil("oem19.inf"), removed_by_pnputil("oem19.inf"), removed_by_pnputil("oem19.pnf")}},
        {"an INF folder that is a link is not followed", [](InfFixture& m) {
             // Only the parent folder is made here: the calls that add entries would create a real
             // INF folder, and the link could not take its place. The target holds a package of
             // ours, which must stay unseen.
             fs::create_directories(m.windows());
             m.outside_file("oem1.inf", inf_text(kBooster));
             fs::create_directory_symlink(m.outside(), m.inf());
         }, "",
         {"Error: Cannot enumerate files (error1921)"}, {kFatal + "Cannot enumerate files (error1921)"}, 1, {}, {}},
        {"enumeration fails", [](InfFixture& m) {
             // The failure comes after the first file was handled: oem1.inf is reported, while
             // oem2.inf, which is ours, is never reached and stays.
             m.file("oem1.inf", inf_text("Other Vendor"));
             m.file("oem2.inf", inf_text(kBooster));
         }, "enumeration-fails",
         {"Found: oem1.inf", "Error: Cannot enumerate files (error1117)"},
         {kFatal + "Cannot enumerate files (error1117)"}, 1, {}, {}},
        {"unusable model root", [](InfFixture& m) {
             // A plain file sits where the root folder belongs, so no folder can exist below it.
             // Both snapshots of the INF folder are then empty, as is the journal.
             fs::create_directories(m.root().parent_path());
             std::ofstream(m.root()) << "not a folder";
         }, "",
         {"Error: Cannot get Windows directory, error -2147024893"},
         {kFatal + "Cannot get Windows directory, error -2147024893"}, 1, {}, {}},
        {"relative configuration folder", [](InfFixture&) {}, "",
         {"Error: Cannot get Windows directory, error -2147024893"},
         {kFatal + "Cannot get Windows directory, error -2147024893"}, 1, {}, {},
         "config", "config", "relative/config"},
    };
}

// The search goes on behind the inserted value, so a value that contains the key is not replaced
// again. The key must not be empty.
std::string replaced(std::string text, const std::string& key, const std::string& value) {
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
    return text;
}

class InfsweepRun : public testing::TestWithParam<RunCase> {};

// Records the model, runs the cleaner on it and compares the streams, the status, both folders and
// the journal with the case.
TEST_P(InfsweepRun, PrintsLeavesAndJournals) {
    const auto& c = GetParam();
    InfFixture model(c.config_name);
    c.setup(model);
    const auto inf_before = InfFixture::snapshot(model.inf());
    const auto outside_before = InfFixture::snapshot(model.outside());
    // Must follow the snapshot, which has just read these files, and come before the run, whose
    // reads it is there to reveal.
    InfFixture::age_access_times(model.outside());
    const auto outside_access = InfFixture::access_times(model.outside());

    const std::vector<std::string> argv =
        c.seam.empty() ? std::vector<std::string>{INFSWEEP_PROGRAM} : std::vector<std::string>{INFSWEEP_SEAM_DRIVER, c.seam};
    const auto config = c.xdg_config_home.empty() ? model.config().string() : c.xdg_config_home;
    // HOME points into the model as well, so a cleaner that falls back on it, as with a relative
    // XDG_CONFIG_HOME, stays out of the real home folder.
    const auto run = run_child(argv, {{"XDG_CONFIG_HOME", config}, {"HOME", model.config().string()}});

    const auto inf = model.inf().string();
    auto inf8 = inf;
    // The default name narrows to itself, so inf8 then equals inf.
    inf8.replace(inf8.find(c.config_name), c.config_name.size(), c.config_name_narrowed);
    auto expand = [&](std::vector<std::string> lines) {
        for (auto& line : lines) {
            // The closing brace keeps "{inf}" from matching inside "{inf8}", so the order of the
            // two replacements does not matter.
            line = replaced(replaced(line, "{inf}", inf), "{inf8}", inf8);
        }
        return lines;
    };

    // Ends the test here, since the output and folders of a child that was killed halfway say
    // nothing about the case.
    ASSERT_TRUE(run.exited) << "did not end by itself; output so far:\n" << run.out;
    EXPECT_EQ(lines_of(run.out), expand(c.out));
    EXPECT_EQ(lines_of(run.err), expand(c.err));
    // Splitting into lines hides whether the last one was ended, so that is checked on the raw
    // text.
    EXPECT_TRUE(run.out.empty() || run.out.back() == '\n');
    EXPECT_EQ(run.status, c.status);

    auto expected_inf = inf_before;
    for (const auto& name : c.removed) {
        // Without this check, a name the setup never created would pass as removed.
        ASSERT_EQ(expected_inf.erase(name), 1u) << name << " was not in the fixture";
    }
    EXPECT_EQ(InfFixture::snapshot(model.inf()), expected_inf);
    // Nothing outside the INF folder was read (checked before the snapshot
    // reads it), changed or deleted, links into it included.
    EXPECT_EQ(InfFixture::access_times(model.outside()), outside_access);
    EXPECT_EQ(InfFixture::snapshot(model.outside()), outside_before);
    // An empty list is compared too: those cases fail if pnputil journals anything.
    EXPECT_EQ(model.journal(), c.journal);
}

INSTANTIATE_TEST_SUITE_P(Cases, InfsweepRun, testing::ValuesIn(cases()), [](const auto& info) {
    std::string name;
    // GoogleTest takes only letters, digits and underscores in these names: "8-bit name" becomes
    // "8_bit_name". Names must still differ after this, as duplicates are refused. The cast is
    // needed because isalnum is undefined for negative values.
    for (char ch : info.param.name) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
});

}  // namespace
