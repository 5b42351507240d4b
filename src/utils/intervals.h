#pragma once

#include <chrono>

// Every timer and time-out of the program reads its length through here, so tests can run the
// real logic with shortened intervals instead of sleeping for real seconds.
namespace Intervals {

void setScale(double scale);

std::chrono::milliseconds scaled(std::chrono::milliseconds interval);

} // namespace Intervals
