// The gallery's command line: which parts it draws and which stages.
#include <gtest/gtest.h>

#include "desktop/Gallery.h"

using bc::desktop::GalleryOptions;
using bc::desktop::parseGalleryOptions;

namespace {

// Stages 0 to 14 are the whole range, expected wherever no `--stages` is given. A case that names
// no quality expects "high".
struct GalleryCase {
    std::vector<std::string> args;
    bool models, stages;
    int first, last;
    std::string quality = "high";
};

// With no part named both are drawn; naming one drops the other unless it is named too. A single
// number is a range of one, so "3" gives 3 to 3. The folder may stand anywhere, and a value
// following its option is not mistaken for it.
TEST(GalleryOptions, PartsAndStages) {
    const GalleryCase cases[] = {
        {{"out"}, true, true, 0, 14},
        {{"out", "--models"}, true, false, 0, 14},
        {{"--stages", "3", "out"}, false, true, 3, 3},
        {{"out", "--stages", "2-5"}, false, true, 2, 5},
        {{"out", "--models", "--stages", "14"}, true, true, 14, 14},
        {{"out", "--stages", "2", "--quality", "low"}, false, true, 2, 2, "low"},
    };
    for (const GalleryCase& c : cases) {
        std::string error;
        const auto o = parseGalleryOptions(c.args, error);
        // The result is dereferenced below, so a refused line must end the test here, with the
        // parser's own message.
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->folder, "out");
        EXPECT_EQ(o->models, c.models) << c.args.size();
        EXPECT_EQ(o->stages, c.stages) << c.args.size();
        EXPECT_EQ(o->first, c.first);
        EXPECT_EQ(o->last, c.last);
        EXPECT_EQ(o->quality, c.quality);
    }
}

TEST(GalleryOptions, RefusesBadCommandLines) {
    const std::vector<std::vector<std::string>> bad = {
        {},                          // no folder
        {"--models"},                // still no folder
        {"out", "other"},            // two folders
        {"out", "--stages"},         // no range
        {"out", "--stages", "15"},   // past the last stage
        {"out", "--stages", "5-2"},  // backwards
        {"out", "--colour"},         // unknown
        {"out", "--quality", "best"},  // no such quality
        {"out", "--quality"},          // no quality named
    };
    for (const auto& args : bad) {
        // Fresh for each line, so a message left by the line before cannot pass for this one's.
        std::string error;
        // back() on an empty list is undefined, hence the check for the case without arguments.
        EXPECT_FALSE(parseGalleryOptions(args, error)) << (args.empty() ? "" : args.back());
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
