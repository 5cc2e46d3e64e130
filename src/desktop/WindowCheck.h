#pragma once
// `brindlecove window-check FILE [--store FILE] [--quality Q]`: a scenario
// file played in the window, drawn at the graphics quality Q (high unless
// given). Its lines are the driver's (see docs/driver.md), looking at the
// window's own game, with these differences and additions:
// - `frames N`, `seconds S` and `until REF [S]` run the window's frames
//   (events read, the game stepped, the picture drawn), each 1/60 s;
// - `window key NAME` presses and lets go of a key through the window's
//   event queue (NAME as SDL names keys: "Escape", "W", "Left Shift"), one
//   frame apart; `window hold NAME` / `window release NAME` hold it;
// - `window focus lost` / `window focus gained`: another window takes the
//   focus, or gives it back;
// - `window screenshot FILE` writes the next drawn frame;
// - `window size W H` resizes the window to W x H;
// - `window setting LABEL` clicks the settings screen's control of that
//   label (a key's action, "Close", "Default keys", a language);
// - `window stick`: the on-screen stick as the window's keys push it;
// - `window pad attach|detach`: a virtual game controller plugged in or
//   pulled out (the value: the pads the window has); `window pad axis NAME
//   V` (leftx, lefty, rightx, righty; -1..1) and `window pad button NAME`
//   (a, b, start, dpup, ...; pressed and let go a frame later);
// - `window focused`: the name of the button the focus frame is on, or null;
// - `window mark REF` / `window moved REF`: whether REF moved more than
//   half a metre since it was marked;
// - `window drag DX DY`: a drag with the right mouse button from the middle
//   of the window; `window view`: the walking camera's yaw (whole degrees)
//   and zoom when it is the one drawn, else null.
// It prints what `drive --check` prints and exits the same way; 3 when no
// window can be opened.
#include <iosfwd>
#include <string>

#include "desktop/DesktopApp.h"

namespace bc {

int runWindowCheck(const std::string& path, DesktopOptions desktop, std::ostream& out, std::ostream& err);

}  // namespace bc
