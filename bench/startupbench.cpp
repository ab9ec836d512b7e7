// Start-up benchmark: time from launch to the first window mapped on the X server, and peak
// memory, for heatquiz against a bare Qt Widgets window of the same size. The two take turns,
// each leading in every other round, so drift in the machine weighs on both alike.
// Usage: startup_bench ROUNDS PROGRAM BASELINE, with DISPLAY on a server with no window manager.
#include "launch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double target = 1.15;

struct Samples {
    const char* program;
    std::vector<double> milliseconds;
    std::vector<double> peakKiB;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

bool launchInto(Display* display, Samples& samples)
{
    const std::optional<Launch> launch = launchOnce(display, samples.program);
    if (!launch)
        return false;
    samples.milliseconds.push_back(launch->millisecondsToMap);
    samples.peakKiB.push_back(static_cast<double>(launch->peakKiB));
    return true;
}

void report(const Samples& program, const Samples& baseline)
{
    const double time = median(program.milliseconds), baseTime = median(baseline.milliseconds);
    const double memory = median(program.peakKiB), baseMemory = median(baseline.peakKiB);
    std::printf("medians of %zu interleaved launches each\n", program.milliseconds.size());
    std::printf("%-40s %12s %14s\n", "", "time to map", "peak memory");
    std::printf("%-40s %9.1f ms %10.0f KiB\n", program.program, time, memory);
    std::printf("%-40s %9.1f ms %10.0f KiB\n", baseline.program, baseTime, baseMemory);
    std::printf("%-40s %12.3f %14.3f   (target %.2f or less)\n", "ratio", time / baseTime, memory / baseMemory,
                target);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const int rounds = std::atoi(argv[1]);
    Samples program{argv[2], {}, {}};
    Samples baseline{argv[3], {}, {}};

    // One launch of each first, unmeasured, so that neither pays for cold disk caches.
    Samples warmUp[] = {{argv[2], {}, {}}, {argv[3], {}, {}}};
    bool ok = launchInto(display, warmUp[0]) && launchInto(display, warmUp[1]);
    for (int round = 0; ok && round < rounds; ++round) {
        Samples& first = round % 2 ? baseline : program;
        Samples& second = round % 2 ? program : baseline;
        ok = launchInto(display, first) && launchInto(display, second);
    }
    XCloseDisplay(display);
    if (!ok)
        return 1;
    report(program, baseline);
    return 0;
}
