#pragma once
#include <string>

namespace bc::desktop {

// `brindlecove gallery DIR`: for every model, a sheet of its clips' key
// poses seen from the front and one seen from three-quarters
// (DIR/<model>-front.png, DIR/<model>-three-quarter.png); the cars in each
// of the shop's colours, doors shut and open. Returns 0, 1 when a file
// could not be written, or 3 when no window can be opened.
int runGallery(const std::string& folder);

}  // namespace bc::desktop
