#pragma once
#include <optional>
#include <string>
#include <vector>

#include "desktop/DesktopApp.h"

namespace bc::desktop {

// `brindlecove gallery DIR [--models] [--stages A-B] [--quality Q]`: with
// neither part's flag, both parts; with one, that part alone (--stages with a
// single stage "A" too). The stage views are drawn at quality Q, high unless
// given (the window tests take them at low, to check the pictures' moments).
struct GalleryOptions {
    std::string folder;
    bool models = true;  // every model's sheets
    bool stages = true;  // the views of stages first..last
    int first = 0, last = 14;
    std::string quality = "high";
};

// The words after "gallery"; nullopt with `error` set on a bad command line.
std::optional<GalleryOptions> parseGalleryOptions(const std::vector<std::string>& args, std::string& error);

// The models: for every model, a sheet of its clips' key poses seen from
// the front and one seen from three-quarters (DIR/<model>-front.png,
// DIR/<model>-three-quarter.png); the cars in each of the shop's colours,
// doors shut and open.
// The stages: each stage played by the bot in the game window (`game`
// carries the game's set-up), with pictures of its opening view, of every
// dialogue line as it comes up and of its success panel (StageViewWatch),
// and DIR/stage-views.txt listing them with their cameras and lines.
// Returns 0; 1 when a file could not be written or a stage did not reach
// its success panel; 3 when no window can be opened.
int runGallery(const GalleryOptions& options, const DesktopOptions& game);

// The stage part alone, SDL's video already started.
int runStageViews(const GalleryOptions& options, DesktopOptions game);

}  // namespace bc::desktop
