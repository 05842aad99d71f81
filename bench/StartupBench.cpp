// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time, memory and idle CPU of the game beside two floors, measured from outside on an X display: each
// program is started, the windows it maps are seen on the root window and their first drawing through the DAMAGE
// extension, "Start" is clicked through XTest, and memory and CPU time are read from /proc. Without a session bus
// (D-Bus switched off) and, given its address, the bare window and the game again with one, as on every desktop.
// Prints the medians of all runs as a table, with the targets.
//   startup_bench RUNS GAME BARE_WINDOW GAME_SHAPED_WINDOW [SESSION_BUS_ADDRESS]
#include "bench/XDriver.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using xclient::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto SettleTime = std::chrono::seconds(2);
constexpr auto IdlePlay = std::chrono::seconds(10);
constexpr auto LongestWaitForWindow = std::chrono::seconds(20);
// "Start" in the main menu window: its design place (112, 32), size 121 × 41; the window has no menu bar.
constexpr int StartButtonX = 112 + 121 / 2;
constexpr int StartButtonY = 32 + 41 / 2;

// What a program started without a session bus finds: D-Bus switched off.
const char* const NoSessionBus = "disabled:";

// One program under measurement and how far its measurement goes.
struct Subject {
    std::string column;
    std::string program;
    std::string sessionBus;
    std::string firstWindow;
    std::optional<std::string> windowAfterStart;  // the game only: its main menu's "Start" opens it
    bool measureIdleCpu;
};

// What one run of one subject measured, by row of the table.
using Sample = std::map<std::string, double>;

const char* const MapRow = "exec -> first window mapped (ms)";
const char* const DrawnRow = "exec -> first window drawn (ms)";
const char* const StartRow = "\"Start\" -> game window mapped (ms)";
const char* const RssRow = "VmRSS 2 s after exec (MiB)";
const char* const PssRow = "Pss 2 s after exec (MiB)";
const char* const RssAfterStartRow = "VmRSS 2 s after \"Start\" (MiB)";
const char* const PssAfterStartRow = "Pss 2 s after \"Start\" (MiB)";
const char* const IdleCpuRow = "CPU time in 10 s of idle play (ms)";
const std::vector<std::string> Rows{
    MapRow, DrawnRow, StartRow, RssRow, PssRow, RssAfterStartRow, PssAfterStartRow, IdleCpuRow};

// A field of a /proc file in kB, as MiB.
double procMebibytes(const std::string& path, const std::string& field)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    throw std::runtime_error("no " + field + " in " + path);
}

// CPU time of all the program's threads, in nanoseconds: the scheduler's own count, finer than the 10 ms ticks
// of utime and stime in /proc/PID/stat.
double cpuNanoseconds(pid_t pid)
{
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        schedstat >> onCpu;
        total += onCpu;
    }
    return total;
}

class Measurement {
public:
    explicit Measurement(const xclient::Display& display)
        : display_(display), input_(display), damage_(display, display.root(), XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY)
    {
    }

    Sample run(const Subject& subject)
    {
        Sample sample;
        input_.park();
        forgetOldEvents();
        const auto started = Clock::now();
        process_.emplace(subject.program, subject.sessionBus);
        const Mapped first = waitForMappedWindow(subject.firstWindow);
        sample[MapRow] = Milliseconds(first.when - started).count();
        sample[DrawnRow] = Milliseconds(waitForDrawing() - started).count();
        std::this_thread::sleep_until(started + SettleTime);
        readMemory(sample, RssRow, PssRow);
        if (subject.windowAfterStart) {
            input_.click(first.window, StartButtonX, StartButtonY);
            const auto clicked = Clock::now();
            sample[StartRow] = Milliseconds(waitForMappedWindow(*subject.windowAfterStart).when - clicked).count();
            std::this_thread::sleep_until(clicked + SettleTime);
            readMemory(sample, RssAfterStartRow, PssAfterStartRow);
        }
        if (subject.measureIdleCpu) {
            const double before = cpuNanoseconds(process_->pid());
            std::this_thread::sleep_for(IdlePlay);
            sample[IdleCpuRow] = (cpuNanoseconds(process_->pid()) - before) / 1e6;
        }
        process_.reset();
        return sample;
    }

private:
    void readMemory(Sample& sample, const std::string& rssRow, const std::string& pssRow) const
    {
        const std::string proc = "/proc/" + std::to_string(process_->pid());
        sample[rssRow] = procMebibytes(proc + "/status", "VmRSS");
        sample[pssRow] = procMebibytes(proc + "/smaps_rollup", "Pss");
    }

    struct Mapped {
        xcb_window_t window;
        Clock::time_point when;
    };

    // The moment the X server maps a window with this title, as seen on the root window. A window is drawn only
    // once it is mapped, so drawing seen before is someone else's and only re-arms the damage report.
    Mapped waitForMappedWindow(const std::string& title) const
    {
        const auto deadline = Clock::now() + LongestWaitForWindow;
        while (const xclient::Event event = display_.nextEvent(deadline)) {
            const auto received = Clock::now();
            if (damage_.isNotify(*event))
                damage_.acknowledge();
            if (xclient::eventType(*event) != XCB_MAP_NOTIFY)
                continue;
            const xcb_window_t window = reinterpret_cast<const xcb_map_notify_event_t*>(event.get())->window;
            if (display_.title(window) == title)
                return {window, received};
        }
        throw std::runtime_error("no window \"" + title + "\" was mapped");
    }

    // The first drawing after the window was mapped: the program has put its first frame on the screen.
    Clock::time_point waitForDrawing() const
    {
        const auto deadline = Clock::now() + LongestWaitForWindow;
        while (const xclient::Event event = display_.nextEvent(deadline))
            if (damage_.isNotify(*event))
                return Clock::now();
        throw std::runtime_error("the mapped window was never drawn");
    }

    // What earlier runs' windows did is no news for this one.
    void forgetOldEvents() const
    {
        while (display_.nextEvent(Clock::now()))
            ;
        damage_.acknowledge();
    }

    const xclient::Display& display_;
    xdriver::Input input_;
    xdriver::Damage damage_;
    std::optional<xdriver::Process> process_;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Row by row, the median over the runs; absent where the subject has no such measurement.
std::map<std::string, double> medians(const std::vector<Sample>& samples)
{
    std::map<std::string, std::vector<double>> byRow;
    for (const Sample& sample : samples)
        for (const auto& [row, value] : sample)
            byRow[row].push_back(value);
    std::map<std::string, double> result;
    for (const auto& [row, values] : byRow)
        result[row] = median(values);
    return result;
}

std::string cell(const std::map<std::string, double>& column, const std::string& row)
{
    const auto found = column.find(row);
    if (found == column.end())
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", found->second);
    return text;
}

// Each subject's column of medians, by its name.
using Columns = std::map<std::string, std::map<std::string, double>>;

void printTable(const std::vector<const Subject*>& subjects, const Columns& columns)
{
    std::printf("%-38s", "");
    for (const Subject* subject : subjects)
        std::printf(" %13s", subject->column.c_str());
    std::printf("\n");
    for (const std::string& row : Rows) {
        std::printf("%-38s", row.c_str());
        for (const Subject* subject : subjects)
            std::printf(" %13s", cell(columns.at(subject->column), row).c_str());
        std::printf("\n");
    }
}

// One target: a row of a column no more than a factor times a row of a floor's column.
void printTarget(const Columns& columns, const std::string& column, const std::string& row, double factor,
                 const std::string& floorColumn, const std::string& floorRow)
{
    const double value = columns.at(column).at(row), limit = factor * columns.at(floorColumn).at(floorRow);
    std::printf("  %-12s %-38s %8.1f <= %8.1f (%.2f x %s): %s\n", column.c_str(), row.c_str(), value, limit, factor,
                floorColumn.c_str(), value <= limit ? "met" : "MISSED");
}

void printTargets(const Columns& columns, bool withBus)
{
    std::printf("Targets:\n");
    printTarget(columns, "game", MapRow, 1.25, "bare window", MapRow);
    if (withBus)
        printTarget(columns, "game, bus", MapRow, 1.25, "bare, bus", MapRow);
    printTarget(columns, "game", RssAfterStartRow, 1.1, "game-shaped", RssRow);
    // The game-shaped window's timers do what the game's must: raise a number, move the enabled tile. A quarter
    // more leaves room for the noise of a few milliseconds measured over ten seconds.
    printTarget(columns, "game", IdleCpuRow, 1.25, "game-shaped", IdleCpuRow);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: startup_bench RUNS GAME BARE_WINDOW GAME_SHAPED_WINDOW [SESSION_BUS_ADDRESS]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const Subject bare{"bare window", argv[3], NoSessionBus, "bare window", std::nullopt, false};
    const Subject shaped{"game-shaped", argv[4], NoSessionBus, "game-shaped window", std::nullopt, true};
    const Subject game{"game", argv[2], NoSessionBus, "Hlavní menu", "Kachlíkovna", true};
    std::vector<const Subject*> subjects{&bare, &shaped, &game};
    std::optional<Subject> bareWithBus, gameWithBus;
    const bool withBus = argc == 6;
    if (withBus) {
        // Start-up, not idle play, is what a session bus can change.
        bareWithBus.emplace(Subject{"bare, bus", argv[3], argv[5], "bare window", std::nullopt, false});
        gameWithBus.emplace(Subject{"game, bus", argv[2], argv[5], "Hlavní menu", "Kachlíkovna", false});
        subjects.push_back(&*bareWithBus);
        subjects.push_back(&*gameWithBus);
    }

    const xclient::Display display;
    if (!display.isOpen()) {
        std::fprintf(stderr, "cannot open the display\n");
        return EXIT_FAILURE;
    }
    display.watchRoot(XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    try {
        Measurement measurement(display);
        // The first run of each fills the file cache and the font cache; it is not counted.
        for (const Subject* subject : subjects)
            measurement.run(*subject);
        std::map<std::string, std::vector<Sample>> samples;
        // Taken in turns, so that a change in the machine's load touches all alike.
        for (int run = 1; run <= runs; ++run) {
            std::fprintf(stderr, "run %d of %d\n", run, runs);
            for (const Subject* subject : subjects)
                samples[subject->column].push_back(measurement.run(*subject));
        }
        Columns columns;
        for (const auto& [column, taken] : samples)
            columns[column] = medians(taken);
        std::printf("Medians of %d runs:\n", runs);
        printTable(subjects, columns);
        printTargets(columns, withBus);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
