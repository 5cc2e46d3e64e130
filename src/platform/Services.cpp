/*
 * Formats each play as a line of text and maps orientations to fixed names.
 */
#include "platform/Services.h"

#include <cstdio>

namespace bc {

void RecordingAudio::play(const std::string& clip, float volume, bool, std::uint64_t) {
    char buf[32];
    // %g drops trailing zeros, so volume 0.50 is recorded as 0.5.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(volume));
    plays_.push(clip + "@" + buf);
}

const char* orientationName(ScreenOrientation o) {
    switch (o) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "LandscapeLeft";
}

}  // namespace bc
