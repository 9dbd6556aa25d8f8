// A short, deterministic stand-in for libFuzzer, so that ctest can run a fuzz
// target without clang: every seed of a corpus folder, then a fixed number of
// mutated inputs (byte changes, dictionary words, cuts, copies, splices).
//
//   <program> <corpus-dir> <dictionary-file> <iterations>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

// Runs one input at a time through the linked fuzz target, first every seed, then mutated copies
// of them. main reads the seeds and installs the signal handlers before the first run, and run
// keeps g_current pointing at the input in use, so that print_input can dump it when the target
// aborts or faults. Sorted seeds and a fixed random seed make the sequence repeat as long as
// corpus, dictionary and iteration count stay the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Limits mutated inputs only; seeds run at their full length.
constexpr std::size_t kMaxInput = 4096;

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// libFuzzer dictionary lines: name="value" or "value", with \\, \" and \xNN.
std::vector<std::string> read_dictionary(const std::filesystem::path& path) {
    std::vector<std::string> words;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto open = line.find('"');
        const auto close = line.rfind('"');
        // A line with a single quote mark is skipped too, since both searches then find the same
        // place.
        if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open) {
            continue;
        }
        std::string word;
        for (std::size_t i = open + 1; i < close; ++i) {
            // Both hex digits must lie before the closing quote. For "\x41", open is 0 and close
            // is 5: at i = 1 the digits "41" become 'A', and i moves on to 5, which ends the loop.
            if (line[i] == '\\' && i + 3 < close && line[i + 1] == 'x') {
                word.push_back(static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16)));
                i += 3;
            } else if (line[i] == '\\' && i + 1 < close) {
                word.push_back(line[++i]);
            } else {
                word.push_back(line[i]);
            }
        }
        words.push_back(word);
    }
    return words;
}

// Borrowed from run's caller, and null between runs.
const std::string* g_current = nullptr;

// On a crash, the input that caused it goes to stderr in hex, so that a
// failed ctest run can be replayed (write it to a file, run the libFuzzer
// build on it).
extern "C" void print_input(int signal_number) {
    // The handler keeps to write and fixed arrays, because the crash may have struck inside the
    // allocator or stdio.
    static const char kHex[] = "0123456789abcdef";
    static const char kHead[] = "\nfuzz smoke: crashing input (hex):\n";
    (void)!::write(2, kHead, sizeof kHead - 1);
    if (g_current != nullptr) {
        for (const char c : *g_current) {
            // The masks matter where char is signed: byte 0xE9 shifts to a negative value, and &
            // 0xF still gives 'e', then '9'.
            const char pair[2] = {kHex[(c >> 4) & 0xF], kHex[c & 0xF]};
            (void)!::write(2, pair, 2);
        }
    }
    (void)!::write(2, "\n", 1);
    // With the default action back, raising the signal again ends the process by it, so ctest sees
    // a failure.
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void run(const std::string& input) {
    g_current = &input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    g_current = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <corpus-dir> <dictionary> <iterations>\n", argv[0]);
        return 2;
    }
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        if (entry.is_regular_file()) {
            seeds.push_back(read_file(entry.path()));
        }
    }
    // Directory order is unspecified, and mutations pick seeds by index.
    std::sort(seeds.begin(), seeds.end());
    if (seeds.empty()) {
        std::fprintf(stderr, "no seeds in %s\n", argv[1]);
        return 2;
    }
    for (const int signal_number : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        std::signal(signal_number, print_input);
    }
    const auto words = read_dictionary(argv[2]);
    const long iterations = std::strtol(argv[3], nullptr, 10);

    for (const auto& seed : seeds) {
        run(seed);
    }

    std::mt19937_64 random(20240531);
    // Yields 0 to n - 1, and 0 for n = 0, where the modulo would divide by zero.
    const auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); };
    for (long i = 0; i < iterations; ++i) {
        std::string input = seeds[pick(seeds.size())];
        const int mutations = 1 + static_cast<int>(random() % 8);
        for (int m = 0; m < mutations; ++m) {
            // May equal the size, so that insertions can also append.
            const std::size_t at = pick(input.size() + 1);
            switch (random() % 6) {
            case 0:
                if (!input.empty()) input[pick(input.size())] = static_cast<char>(random());
                break;
            case 1:
                if (!words.empty()) input.insert(at, words[pick(words.size())]);
                break;
            case 2:
                input.erase(at, pick(16) + 1);
                break;
            case 3:
                // substr makes a copy first, so inserting into the same string is sound: "abcd"
                // with at = 1 and length 2 becomes "abcbcd".
                if (at < input.size()) input.insert(at, input.substr(at, pick(32) + 1));
                break;
            case 4: {
                const auto& other = seeds[pick(seeds.size())];
                input = input.substr(0, at) + other.substr(pick(other.size() + 1));
                break;
            }
            case 5:
                input.insert(at, 1, static_cast<char>(random() % 128));
                break;
            }
        }
        if (input.size() > kMaxInput) {
            input.resize(kMaxInput);
        }
        run(input);
    }
    std::printf("ran %zu seeds and %ld mutated inputs\n", seeds.size(), iterations);
    return 0;
}
