#pragma once
// Small services of the device that the scripts reach through the engine.
#include <string>
#include <vector>

#include "platform/RecentLines.h"

namespace bc {

// Opens store pages and mail links. The desktop starts its opener with the
// link as the one argument; headless runs only record.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const std::string& url) = 0;
};

class RecordingLinkOpener : public LinkOpener {
public:
    void open(const std::string& url) override { links_.push(url); }
    std::vector<std::string> takeRecent() { return links_.take(); }

private:
    RecentLines links_;
};

// Plays the clips of audio sources. Sounds are known by clip name; every
// play is also recorded as "CLIP@VOLUME" for the driver.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(const std::string& clip, float volume, bool loop, std::uint64_t sourceId) = 0;
    virtual void stop(std::uint64_t sourceId) = 0;
};

class RecordingAudio : public AudioOutput {
public:
    void play(const std::string& clip, float volume, bool loop, std::uint64_t sourceId) override;
    void stop(std::uint64_t) override {}
    std::vector<std::string> takeRecent() { return plays_.take(); }

private:
    RecentLines plays_;
};

// Writes the screen to a file; headless there is no screen, so nothing is
// written, but the names asked for are kept.
class Screenshots {
public:
    virtual ~Screenshots() = default;
    virtual void capture(const std::string& path) { requested_.push(path); }
    const std::vector<std::string>& requested() const { return requested_.kept(); }

private:
    RecentLines requested_;
};

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, AutoRotation };
const char* orientationName(ScreenOrientation o);

}  // namespace bc
