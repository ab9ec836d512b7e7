// Start-up benchmark: the time from launch to the first window mapped and to its first paint on
// the X server, and peak memory, for heatquiz against baseline programs. The first baseline is
// the one the targets are set against; any further ones are printed for comparison. The programs
// take turns, a different one leading each round, so that drift in the machine weighs on all.
// Usage: startup_bench ROUNDS PROGRAM BASELINE [OTHER_BASELINE...], with DISPLAY on a server with
// no window manager.
#include "launch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Targets {
    double map;
    double paint;
    double memory;
};
constexpr Targets targets{1.02, 1.02, 1.02};

struct Samples {
    const char* program;
    std::vector<double> toMap;
    std::vector<double> toPaint;
    std::vector<double> peakKiB;
};

struct Medians {
    double toMap;
    double toPaint;
    double peakKiB;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Medians mediansOf(const Samples& samples)
{
    return {median(samples.toMap), median(samples.toPaint), median(samples.peakKiB)};
}

bool launchInto(LaunchWatch& watch, Samples& samples)
{
    const std::optional<Launch> launch = watch.launch(samples.program);
    if (!launch)
        return false;
    samples.toMap.push_back(launch->millisecondsToMap);
    samples.toPaint.push_back(launch->millisecondsToPaint);
    samples.peakKiB.push_back(static_cast<double>(launch->peakKiB));
    return true;
}

void report(const std::vector<Samples>& all)
{
    std::printf("medians of %zu interleaved launches each\n", all.front().toMap.size());
    std::printf("%-48s %12s %14s %14s\n", "", "to map", "to paint", "peak memory");
    for (const Samples& samples : all) {
        const Medians m = mediansOf(samples);
        std::printf("%-48s %9.1f ms %11.1f ms %10.0f KiB\n", samples.program, m.toMap, m.toPaint, m.peakKiB);
    }
    const Medians program = mediansOf(all.front());
    for (std::size_t i = 1; i < all.size(); ++i) {
        const Medians base = mediansOf(all[i]);
        std::printf("ratio to baseline %zu %-29s %12.3f %14.3f %14.3f\n", i, "", program.toMap / base.toMap,
                    program.toPaint / base.toPaint, program.peakKiB / base.peakKiB);
    }
    std::printf("%-48s %12.2f %14.2f %14.2f   (at most, against baseline 1)\n", "target", targets.map,
                targets.paint, targets.memory);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM BASELINE [OTHER_BASELINE...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    std::optional<LaunchWatch> watch = LaunchWatch::on(display);
    const int rounds = std::atoi(argv[1]);
    std::vector<Samples> all;
    for (int i = 2; i < argc; ++i)
        all.push_back({argv[i], {}, {}, {}});

    // One launch of each first, unmeasured, so that none pays for cold disk caches.
    std::vector<Samples> warmUp = all;
    bool ok = watch.has_value();
    for (std::size_t i = 0; ok && i < warmUp.size(); ++i)
        ok = launchInto(*watch, warmUp[i]);
    for (int round = 0; ok && round < rounds; ++round)
        for (std::size_t turn = 0; ok && turn < all.size(); ++turn)
            ok = launchInto(*watch, all[(round + turn) % all.size()]);
    XCloseDisplay(display);
    if (!ok)
        return 1;
    report(all);
    return 0;
}
