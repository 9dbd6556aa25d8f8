#pragma once
// A model machine for one run of the cleaner, generated on the spot: a
// configuration folder (what XDG_CONFIG_HOME names) holding the model's root
// and its INF folder, a folder outside the model, and the files each case
// puts there. Nothing binary is kept in the source tree.

#include <QTemporaryDir>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kBooster = "Corvane Game Booster";
inline constexpr std::string_view kNdisFilter = "Corvane NDIS LightWeight Filter";

// The text of an INF file whose strings section holds `provider`.
std::string inf_text(std::string_view provider);
// ASCII text as UTF-16 little-endian.
std::string utf16le(std::string_view ascii);
// The INF text in UTF-16 with a byte-order mark: every unit at an even offset.
std::string utf16_inf(std::string_view provider);
// The INF text in UTF-16 after one stray byte: every unit at an odd offset.
std::string odd_utf16_inf(std::string_view provider);

class InfFixture {
public:
    explicit InfFixture(const std::string& config_name = "config");

    std::filesystem::path config() const { return config_; }
    std::filesystem::path root() const { return config_ / "Corvane" / "system"; }
    std::filesystem::path windows() const { return root() / "drive_c" / "Windows"; }
    std::filesystem::path inf() const { return windows() / "inf"; }
    std::filesystem::path outside() const { return base_ / "outside"; }

    // The INF folder, empty; entries below create it on first use.
    void create_inf();
    // Entries of the INF folder.
    void file(const std::string& name, std::string_view content);
    void folder(const std::string& name);
    void link(const std::string& name, const std::filesystem::path& target);
    void fifo(const std::string& name);
    void socket(const std::string& name);
    // A file outside the model; returns its path.
    std::filesystem::path outside_file(const std::string& name, std::string_view content);
    // What the model's pnputil does ("leave-inf", "leave-pnf", "fail", "absent").
    void knob(const std::string& word);

    // What a folder holds: name -> kind and content ("file:<bytes>",
    // "link:<target>", "folder", "fifo", "socket").
    static std::map<std::string, std::string> snapshot(const std::filesystem::path& folder);
    // Sets the access time of every regular file in a folder to a fixed time
    // long before its change time, and reads the access times back (name ->
    // seconds). With relatime, any read of a file afterwards moves its access
    // time to now: what shows that no one read it.
    static void age_access_times(const std::filesystem::path& folder);
    static std::map<std::string, long long> access_times(const std::filesystem::path& folder);
    // The model journal's entries, without their times.
    std::vector<std::string> journal() const;

private:

    QTemporaryDir temporary_;
    std::filesystem::path base_;
    std::filesystem::path config_;
};
