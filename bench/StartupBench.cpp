// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time, memory and idle CPU of the game beside two floors, measured from outside on an X display: each
// program is started, the windows it maps are seen on the root window and their first drawing through the DAMAGE
// extension, "Start" is clicked through XTest, and memory and CPU time are read from /proc. Prints the medians of all runs as a table, with the targets.
//   startup_bench RUNS GAME BARE_WINDOW GAME_SHAPED_WINDOW
#include "tests/soak/XcbDisplay.h"

#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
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
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using xclient::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto SettleTime = std::chrono::seconds(2);
constexpr auto IdlePlay = std::chrono::seconds(10);
constexpr auto LongestWaitForWindow = std::chrono::seconds(20);
// "Start" in the main menu window: its design place (112, 32), size 121 × 41; the window has no menu bar.
constexpr int StartButtonX = 112 + 121 / 2;
constexpr int StartButtonY = 32 + 41 / 2;

// One program under measurement and how far its measurement goes.
struct Subject {
    std::string program;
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
const std::vector<std::string> Rows{MapRow, DrawnRow, StartRow, RssRow, PssRow, RssAfterStartRow, PssAfterStartRow, IdleCpuRow};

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

// Drawing anywhere on the screen, as the DAMAGE extension reports it for the root window and all windows on it.
class ScreenDamage {
public:
    explicit ScreenDamage(const xclient::Display& display)
        : connection_(display.connection()), damage_(xcb_generate_id(connection_))
    {
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!extension || !extension->present)
            throw std::runtime_error("the X server has no DAMAGE extension");
        notifyEvent_ = static_cast<std::uint8_t>(extension->first_event + XCB_DAMAGE_NOTIFY);
        std::free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        xcb_damage_create(connection_, damage_, display.root(), XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
    }
    ~ScreenDamage() { xcb_damage_destroy(connection_, damage_); }
    ScreenDamage(const ScreenDamage&) = delete;
    ScreenDamage& operator=(const ScreenDamage&) = delete;

    bool isNotify(const xcb_generic_event_t& event) const { return xclient::eventType(event) == notifyEvent_; }

    // Takes the damage seen so far as known: the next drawing is reported by a new event.
    void acknowledge() const
    {
        xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
        xcb_flush(connection_);
    }

private:
    xcb_connection_t* connection_;
    xcb_damage_damage_t damage_;
    std::uint8_t notifyEvent_ = 0;
};

class Measurement {
public:
    explicit Measurement(const xclient::Display& display) : display_(display), damage_(display) {}

    Sample run(const Subject& subject)
    {
        Sample sample;
        parkPointer();
        forgetOldEvents();
        const auto started = Clock::now();
        pid_ = spawn(subject.program);
        const Mapped first = waitForMappedWindow(subject.firstWindow);
        sample[MapRow] = Milliseconds(first.when - started).count();
        sample[DrawnRow] = Milliseconds(waitForDrawing() - started).count();
        std::this_thread::sleep_until(started + SettleTime);
        readMemory(sample, RssRow, PssRow);
        if (subject.windowAfterStart) {
            const auto clicked = click(first.window, StartButtonX, StartButtonY);
            sample[StartRow] = Milliseconds(waitForMappedWindow(*subject.windowAfterStart).when - clicked).count();
            std::this_thread::sleep_until(clicked + SettleTime);
            readMemory(sample, RssAfterStartRow, PssAfterStartRow);
        }
        if (subject.measureIdleCpu) {
            const double before = cpuNanoseconds(pid_);
            std::this_thread::sleep_for(IdlePlay);
            sample[IdleCpuRow] = (cpuNanoseconds(pid_) - before) / 1e6;
        }
        stop();
        return sample;
    }

    ~Measurement() { stop(); }

private:
    static pid_t spawn(const std::string& program)
    {
        pid_t pid = 0;
        char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
            throw std::runtime_error("cannot start " + program);
        return pid;
    }

    void stop()
    {
        if (pid_ == 0)
            return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    void readMemory(Sample& sample, const std::string& rssRow, const std::string& pssRow) const
    {
        const std::string proc = "/proc/" + std::to_string(pid_);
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

    void fakeInput(std::uint8_t type, std::uint8_t detail, std::int16_t x = 0, std::int16_t y = 0) const
    {
        xcb_test_fake_input(display_.connection(), type, detail, XCB_CURRENT_TIME, display_.root(), x, y, 0);
    }

    // Moves the pointer over the window's point and presses the left button; returns when the click was sent.
    Clock::time_point click(xcb_window_t window, int x, int y) const
    {
        xcb_connection_t* connection = display_.connection();
        const auto place = xclient::owned(xcb_translate_coordinates_reply(
            connection,
            xcb_translate_coordinates(connection, window, display_.root(), static_cast<std::int16_t>(x),
                                      static_cast<std::int16_t>(y)),
            nullptr));
        if (!place)
            throw std::runtime_error("the window to click is gone");
        fakeInput(XCB_MOTION_NOTIFY, 0, place->dst_x, place->dst_y);
        fakeInput(XCB_BUTTON_PRESS, 1);
        fakeInput(XCB_BUTTON_RELEASE, 1);
        xcb_flush(connection);
        return Clock::now();
    }

    // Out of the way of the next program's windows, so no hover effect is drawn while it starts.
    void parkPointer() const
    {
        fakeInput(XCB_MOTION_NOTIFY, 0, 0, 0);
        xcb_flush(display_.connection());
    }

    const xclient::Display& display_;
    ScreenDamage damage_;
    pid_t pid_ = 0;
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

std::string verdict(double value, double limit, const char* what)
{
    std::ostringstream text;
    text.precision(1);
    text << std::fixed << "<= " << limit << " (" << what << "): " << (value <= limit ? "met" : "MISSED");
    return text.str();
}

void printTable(const std::map<std::string, double>& bare, const std::map<std::string, double>& shaped,
                const std::map<std::string, double>& game)
{
    const std::map<std::string, std::string> targets{
        {MapRow, verdict(game.at(MapRow), 1.25 * bare.at(MapRow), "1.25 x bare")},
        {RssAfterStartRow, verdict(game.at(RssAfterStartRow), 1.1 * shaped.at(RssRow), "1.1 x game-shaped")},
        // The game-shaped window's timers do what the game's must: raise a number, move the enabled tile. A quarter
        // more leaves room for the noise of a few milliseconds measured over ten seconds.
        {IdleCpuRow, verdict(game.at(IdleCpuRow), 1.25 * shaped.at(IdleCpuRow), "1.25 x game-shaped")},
    };
    std::printf("%-38s %12s %12s %12s   %s\n", "", "bare window", "game-shaped", "game", "target");
    for (const std::string& row : Rows) {
        const auto target = targets.find(row);
        std::printf("%-38s %12s %12s %12s   %s\n", row.c_str(), cell(bare, row).c_str(), cell(shaped, row).c_str(),
                    cell(game, row).c_str(), target == targets.end() ? "" : target->second.c_str());
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: startup_bench RUNS GAME BARE_WINDOW GAME_SHAPED_WINDOW\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const Subject game{argv[2], "Hlavní menu", "Kachlíkovna", true};
    const Subject bare{argv[3], "bare window", std::nullopt, false};
    const Subject shaped{argv[4], "game-shaped window", std::nullopt, true};

    const xclient::Display display;
    if (!display.isOpen()) {
        std::fprintf(stderr, "cannot open the display\n");
        return EXIT_FAILURE;
    }
    display.watchRoot(XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    try {
        Measurement measurement(display);
        // The first run of each fills the file cache and the font cache; it is not counted.
        for (const Subject* subject : {&bare, &shaped, &game})
            measurement.run(*subject);
        std::vector<Sample> bareSamples, shapedSamples, gameSamples;
        // Taken in turns, so that a change in the machine's load touches all three alike.
        for (int run = 1; run <= runs; ++run) {
            std::fprintf(stderr, "run %d of %d\n", run, runs);
            bareSamples.push_back(measurement.run(bare));
            shapedSamples.push_back(measurement.run(shaped));
            gameSamples.push_back(measurement.run(game));
        }
        std::printf("Medians of %d runs:\n", runs);
        printTable(medians(bareSamples), medians(shapedSamples), medians(gameSamples));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
