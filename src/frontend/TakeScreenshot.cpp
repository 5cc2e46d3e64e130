#include "frontend/TakeScreenshot.h"

#include <filesystem>
#include <system_error>

#include "platform/Engine.h"

void TakeScreenshot::update() {
    if (!engine().input().getKeyDown("f9")) return;
    engine().screenshots().capture(nextFreeName());
}

// Never overwrites a file: the count moves on past every name in use.
std::string TakeScreenshot::nextFreeName() {
    std::string name;
    std::error_code ignored;
    do {
        ++screenshotCount;
        name = "screenshot" + std::to_string(screenshotCount) + ".png";
    } while (std::filesystem::exists(name, ignored));
    return name;
}
