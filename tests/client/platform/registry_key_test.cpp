#include "client/platform/model/registry_key.h"
#include "client/platform/model/system_model.h"
#include "platform_fixture.h"

#include <fstream>

using namespace corvane;

namespace {

class RegistryKeyTest : public PlatformTest {};

TEST_F(RegistryKeyTest, TypedValuesSurviveReopeningTheModel) {
    {
        RegistryKey key;
        ASSERT_TRUE(key.create(kRegistryCurrentUser, L"Software\\Corvane\\Tuning"));
        EXPECT_TRUE(key.write_dword(L"Level", 3));
        EXPECT_TRUE(key.write_string(L"Name", L"Grüße"));
        key.set_qword(L"Big", 0x1122334455667788ull);
    }
    SystemModel::set_root(root());  // a new model reads what the old one saved

    RegistryKey key;
    ASSERT_TRUE(key.open(kRegistryCurrentUser, L"software\\CORVANE\\tuning", false, kRegistryView64));
    std::uint32_t level = 0;
    std::uint64_t big = 0;
    std::wstring name;
    EXPECT_TRUE(key.read_dword(L"level", level));
    EXPECT_EQ(level, 3u);
    EXPECT_TRUE(key.read_qword(L"Big", big));
    EXPECT_EQ(big, 0x1122334455667788ull);
    EXPECT_TRUE(key.read_string(L"Name", name));
    EXPECT_EQ(name, L"Grüße");
    EXPECT_TRUE(key.has_value(L"NAME"));

    RegistryKey machine;
    EXPECT_FALSE(machine.open(kRegistryLocalMachine, L"Software\\Corvane\\Tuning", false, kRegistryView64))
        << "the roots are separate trees";
}

TEST_F(RegistryKeyTest, ReadsLeaveTheOutParameterAloneOnFailure) {
    RegistryKey key;
    ASSERT_TRUE(key.create(kRegistryLocalMachine, L"SOFTWARE\\Test"));
    key.set_qword(L"Wide", 5);
    std::uint32_t value = 0xDEADBEEF;
    EXPECT_FALSE(key.read_dword(L"Missing", value));
    EXPECT_FALSE(key.read_dword(L"Wide", value)) << "eight bytes do not fit four";
    EXPECT_EQ(value, 0xDEADBEEFu);

    std::wstring text = L"kept?";
    EXPECT_FALSE(key.read_string(L"Missing", text));
    EXPECT_EQ(text, L"") << "read_string clears its out-parameter first";
}

TEST_F(RegistryKeyTest, LongStringsAreReadWhole) {
    RegistryKey key;
    ASSERT_TRUE(key.create(kRegistryCurrentUser, L"Software\\Test"));
    std::wstring long_text(5000, L'x');
    long_text[4999] = L'!';
    ASSERT_TRUE(key.write_string(L"Long", long_text));
    std::wstring read;
    EXPECT_TRUE(key.read_string(L"Long", read));
    EXPECT_EQ(read, long_text);
}

TEST_F(RegistryKeyTest, ViewsReachTheirOwnSoftwareKeys) {
    RegistryKey wow;
    ASSERT_TRUE(wow.create(kRegistryLocalMachine, L"SOFTWARE\\WOW6432Node\\Vendor"));
    wow.set_dword(L"Bits", 32);
    RegistryKey native;
    ASSERT_TRUE(native.create(kRegistryLocalMachine, L"SOFTWARE\\Vendor"));
    native.set_dword(L"Bits", 64);

    const std::pair<RegistryView, std::uint32_t> cases[] = {
        {kRegistryView64, 64}, {kRegistryView32, 32}, {kRegistryViewDefault, 64}};
    for (const auto& [view, bits] : cases) {
        RegistryKey key;
        ASSERT_TRUE(key.open(kRegistryLocalMachine, L"SOFTWARE\\Vendor", false, view));
        std::uint32_t value = 0;
        EXPECT_TRUE(key.read_dword(L"Bits", value));
        EXPECT_EQ(value, bits) << "view " << view;
    }
}

TEST_F(RegistryKeyTest, AClosedKeyRefusesEverything) {
    RegistryKey key;
    EXPECT_FALSE(key.open(2, L"SOFTWARE", false, kRegistryView64));
    EXPECT_FALSE(key.create(RegistryPath{7, L"SOFTWARE\\X"}));
    EXPECT_FALSE(key.is_open());
    std::uint32_t value = 1;
    std::wstring text;
    EXPECT_FALSE(key.read_dword(L"A", value));
    EXPECT_FALSE(key.read_string(L"A", text));
    EXPECT_FALSE(key.has_value(L"A"));
    EXPECT_FALSE(key.write_dword(L"A", 1));
    EXPECT_FALSE(key.write_string(L"A", L"x"));
    EXPECT_FALSE(key.delete_value(L"A"));
    try {
        key.set_dword(L"A", 1);
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Registry key is not opened");
    }
    EXPECT_THROW(key.set_qword(L"A", 1), std::logic_error);
}

TEST_F(RegistryKeyTest, AReadOnlyKeyCannotBeWritten) {
    RegistryKey writer;
    ASSERT_TRUE(writer.create(RegistryPath{kRegistryLocalMachine, L"SYSTEM\\Test"}));
    writer.set_dword(L"Value", 1);

    RegistryKey reader;
    ASSERT_TRUE(reader.open(kRegistryLocalMachine, L"SYSTEM\\Test", false, kRegistryView64));
    EXPECT_FALSE(reader.write_dword(L"Value", 2));
    EXPECT_FALSE(reader.delete_value(L"Value"));
    try {
        reader.set_dword(L"Value", 2);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot set DWORD 'Value' (error 5)");
    }
    EXPECT_TRUE(writer.delete_value(L"Value"));
    EXPECT_FALSE(reader.has_value(L"Value"));
}

TEST_F(RegistryKeyTest, MissingKeysAndBadPathsDoNotOpen) {
    RegistryKey key;
    EXPECT_FALSE(key.open(kRegistryLocalMachine, L"SOFTWARE\\Nowhere", true, kRegistryView64));
    EXPECT_FALSE(key.create(kRegistryLocalMachine, L"SOFTWARE\\\\Double"));
    EXPECT_FALSE(key.create(kRegistryLocalMachine, L"\\Leading"));
}

TEST_F(RegistryKeyTest, AnUnreadableHiveIsSetAsideNotLost) {
    {
        RegistryKey key;
        ASSERT_TRUE(key.create(kRegistryCurrentUser, L"Software\\Test"));
    }
    const auto hive = root() / "registry" / "HKEY_CURRENT_USER.json";
    std::ofstream(hive, std::ios::trunc) << "{ not json";
    SystemModel::set_root(root());

    RegistryKey key;
    EXPECT_FALSE(key.open(kRegistryCurrentUser, L"Software\\Test", false, kRegistryView64));
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(root() / "registry")) {
        kept = kept || entry.path().filename().string().rfind("HKEY_CURRENT_USER.json.corrupt-", 0) == 0;
    }
    EXPECT_TRUE(kept);
    ASSERT_EQ(log().at(Log::Error).size(), 1u);
    EXPECT_NE(log().at(Log::Error)[0].find("[Registry] Cannot read"), std::string::npos);
}

}  // namespace
