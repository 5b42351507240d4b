#pragma once

// Starts the program again, once, with the C library's heap in large memory pages where the system
// offers them (Linux with the GNU C library). Loading a large catalogue makes hundreds of megabytes
// of small allocations, and with ordinary 4 KB pages a good part of that time went to first-touch
// page faults. Returns only when the program runs on as it is (already started that way, another
// system, or the restart failed).
void relaunchWithLargeHeapPages(char **argv);
