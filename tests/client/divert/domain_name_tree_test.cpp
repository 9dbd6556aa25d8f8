/*
 * Pins down how templates are added to the tree and how a name, given as a list of labels, is
 * matched to one. A template is either exact or has an asterisk as its whole first label; add
 * returns the payload to fill in, or null with one error logged, and find returns the payload of
 * the matching template or null.
 */
#include "client/divert/domain_name_tree.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "tests/client/divert/divert_test_support.h"

using namespace corvane;
using divert_test::LogRecorder;

namespace {

// The default of 0 doubles as "nothing found" in the lookup table, so the templates there carry
// values from 1 up.
struct Payload {
    int value = 0;
};

// The labels of a dotted name, as a DNS question would give them.
std::shared_ptr<Payload> find(const DomainNameTree<Payload>& tree, const std::vector<std::string_view>& labels) {
    return tree.find(labels.begin(), labels.end());
}

TEST(DomainNameTree, AsteriskOnlyAsTheWholeFirstLabel) {
    const struct {
        const char* domain;
        bool accepted;
    } cases[] = {
        {"*", false},    {"*.", false},   {"a.*.b", false},  {"*.*.b", false}, {"**.b", false},
        {"a*.b", false}, {"a.b*", false}, {"*.b", true},     {"*.b.c", true},  {"a.b.c", true},
        {"", true},      {".a.b", true},  {"a.b.", true},
    };
    auto& log = LogRecorder::fresh();
    for (const auto& c : cases) {
        DomainNameTree<Payload> tree;
        EXPECT_EQ(tree.add(c.domain) != nullptr, c.accepted) << c.domain;
        // Taking the lines in each round empties the recorder, so the next case counts just its
        // own.
        const auto lines = log.take();
        if (c.accepted) {
            EXPECT_TRUE(lines.empty()) << c.domain;
        } else {
            ASSERT_EQ(lines.size(), 1u) << c.domain;
            EXPECT_EQ(lines[0].level, Log::Error);
            EXPECT_EQ(lines[0].text, "Asterisk (*) in domain name template may be used only for subdomains");
        }
    }
}

TEST(DomainNameTree, SameTemplateSamePayload) {
    DomainNameTree<Payload> tree;
    const auto first = tree.add("a.b.c");
    first->value = 5;
    EXPECT_EQ(tree.add("a.b.c"), first);
    EXPECT_NE(tree.add("*.b.c"), first);
    EXPECT_EQ(find(tree, {"a", "b", "c"})->value, 5);
}

// Names are matched from the last label back. For y.x.b.c the path goes c, b, then x, which exists
// because of a.x.b.c. There is no y below x, and the search does not return to the asterisk beside
// x, so nothing is found. For y.b.c no child y exists below b, and the asterisk takes it.
TEST(DomainNameTree, LookupTable) {
    DomainNameTree<Payload> tree;
    tree.add("*.b.c")->value = 1;
    tree.add("a.x.b.c")->value = 2;
    tree.add("e.f")->value = 3;
    tree.add("A.B")->value = 4;
    tree.add("")->value = 5;
    tree.add("g.h.")->value = 6;
    tree.add("l1.l2.l3.l4.l5.l6.l7.l8")->value = 7;
    const struct {
        std::vector<std::string_view> name;
        int expected;  // 0: nothing
    } cases[] = {
        {{"b", "c"}, 0},                                            // the wildcard needs one more label
        {{"a", "b", "c"}, 1},
        {{"x", "a", "b", "c"}, 1},                                  // one or more labels
        {{"a", "b", "d"}, 0},
        {{"y", "x", "b", "c"}, 0},                                  // exact child entered, no fallback
        {{"a", "x", "b", "c"}, 2},
        {{"y", "b", "c"}, 1},
        {{"*", "b", "c"}, 1},                                       // a literal '*' label finds the wildcard
        {{"e", "f"}, 3},
        {{"x", "e", "f"}, 0},
        {{"a", "b"}, 0},                                            // no case folding
        {{"A", "B"}, 4},
        {{"g", "h"}, 0},                                            // the template ends in an empty label
        {{}, 0},
        {{"l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8"}, 7},
    };
    for (const auto& c : cases) {
        const auto found = find(tree, c.name);
        std::string name;
        for (auto label : c.name) {
            name += std::string(label) + ".";
        }
        EXPECT_EQ(found ? found->value : 0, c.expected) << name;
    }
}

TEST(DomainNameTree, ExactTemplateBeatsTheWildcard) {
    DomainNameTree<Payload> tree;
    tree.add("*.b.c")->value = 1;
    // Added after the wildcard, yet it wins for its own name; z has no exact child and still gets
    // the wildcard's payload.
    tree.add("a.b.c")->value = 2;
    EXPECT_EQ(find(tree, {"a", "b", "c"})->value, 2);
    EXPECT_EQ(find(tree, {"z", "b", "c"})->value, 1);
}

TEST(DomainNameTree, PayloadsOutliveTheTree) {
    std::shared_ptr<Payload> kept;
    {
        // The inner scope destroys the tree before the value is read, so the payload lives on
        // through the caller's shared pointer alone.
        DomainNameTree<Payload> tree;
        kept = tree.add("a.b");
        kept->value = 9;
    }
    EXPECT_EQ(kept->value, 9);
}

}  // namespace
