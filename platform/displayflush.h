#pragma once
// Requests to the display that wait in the program's buffer, sent now.

namespace huevane {

// Sends what the windows have asked of the X server so far (a window shown, say), so
// the server and the window manager act on it while the program goes on working.
// Nothing to do on other platforms.
void SendPendingDisplayRequests();

}  // namespace huevane
