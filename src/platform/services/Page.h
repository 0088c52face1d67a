#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace wm::page {

/// The web page that holds the game where it runs in a browser. Everywhere else these do nothing.

#ifdef __EMSCRIPTEN__
inline constexpr bool isBrowser = true;
#else
inline constexpr bool isBrowser = false;
#endif

/// After a write to the data folder: the page copies the folder into the browser's storage soon after, once for a
/// burst of writes.
void KeepWrites();
/// The browser refused the last copy into its storage, or had no room for it: a write must fail as on a full disk.
bool StorageRefused();

/// While the game's field has the keyboard, a field of the page has the focus, so that a phone shows its keyboard.
void ShowKeyboard(bool shown);
/// What hands the window's events to the game as a frame's start does; empty for none. The page calls it within a
/// finger's lift, between frames, so that what the tap starts, as the keyboard, happens within the touch's own event,
/// where a phone lets a page raise its keyboard.
void HearBetweenFrames(std::function<void()> hear);
/// The browser cancelled the touch of this finger (a call, a swipe from the display's edge), which SDL ends as if
/// it were lifted.
void CancelTouch(std::int64_t finger);
/// Whether the touch of this finger was cancelled; asked once, at its lift.
bool TakeCancelledTouch(std::int64_t finger);

/// The game's first frame is on the screen: until then the page covers it with its own loading screen.
void FirstFrameShown();

/// Through the browser's share sheet, with the file; where it has none, as a download.
void Share(const std::string& file, const std::string& subject, const std::string& text);

}  // namespace wm::page
