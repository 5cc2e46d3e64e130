#pragma once
#include <string>
#include <vector>

#include "platform/DebugLog.h"
#include "platform/Services.h"

namespace bc::desktop {

// Screenshots of the window: a capture asked for during a frame is written
// once that frame has been drawn (world and UI), as a PNG of the window's
// pixels, before the frame is shown. Captures asked for before the same
// frame are all of that frame.
class WindowScreenshots : public Screenshots {
public:
    explicit WindowScreenshots(DebugLog& log) : log_(log) {}

    void capture(const std::string& path) override;
    bool pending() const { return !pending_.empty(); }
    // Called after drawing, with the GL framebuffer still holding the frame.
    void writePending(int width, int height);
    // Reads the current framebuffer and writes it to `path`; false (with a
    // log line) when the file cannot be written.
    bool writeNow(const std::string& path, int width, int height);
    // The screenshot key in a scene without the game's own screenshot aid:
    // the same names, "screenshot1.png", "screenshot2.png", ... in the
    // working folder, never over a file that exists.
    void captureNextFree();

private:
    int count_ = 0;
    DebugLog& log_;
    std::vector<std::string> pending_;
};

}  // namespace bc::desktop
