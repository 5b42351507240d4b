#pragma once

// Keeps the display and the system awake while a video plays full screen. preventSleep may be
// called again while active; allowSleep withdraws the request (and does nothing without one).
// On Windows a failure to reach the system call reaches the caller as AppException; elsewhere the
// desktop's screensaver inhibition is used when the session offers it, and nothing happens otherwise.
void preventSleep();
void allowSleep();
