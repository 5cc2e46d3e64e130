#include "platform/Services.h"

#include <cstdio>

namespace bc {

namespace {
// Returns the entries added since the last call and moves the mark: with 5 entries and taken at 3,
// it returns the last 2 and sets taken to 5. The full list is kept.
std::vector<std::string> takeSince(const std::vector<std::string>& all, std::size_t& taken) {
    std::vector<std::string> out(all.begin() + static_cast<std::ptrdiff_t>(taken), all.end());
    taken = all.size();
    return out;
}
}  // namespace

std::vector<std::string> RecordingLinkOpener::takeRecent() { return takeSince(links_, taken_); }

void RecordingAudio::play(const std::string& clip, float volume, bool, std::uint64_t) {
    char buf[32];
    // %g drops trailing zeros, so volume 0.5 is recorded as "@0.5" and 1 as "@1".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(volume));
    plays_.push_back(clip + "@" + buf);
}

std::vector<std::string> RecordingAudio::takeRecent() { return takeSince(plays_, taken_); }

const char* orientationName(ScreenOrientation o) {
    switch (o) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    return "LandscapeLeft";
}

}  // namespace bc
