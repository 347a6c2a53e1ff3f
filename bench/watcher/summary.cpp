// Each figure is named once, with how to read it from a sample; the table, the
// JSON file and the targets all work from those names.
#include "summary.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

// Reduces the samples of each contender to medians with extremes, pairs two contenders figure by
// figure, and reports the pairs as a printed table and as JSON. Both entry points build the same
// two row maps from the runs: the game against the reference, then the desktop game against the
// bare one. Rows are stored under the figures' keys, which the targets look up again. Targets are
// judged on the unrounded numbers, not on the text shown.
struct Figure {
    const char* key;
    const char* label;
    const char* unit;
    // A plain function pointer, so the lambdas in the table can capture nothing. Counts are
    // converted to double there, which lets one statistics routine serve all figures.
    double (*of)(const Sample&);
};

// The order here is the order of the table's lines and of the JSON members. Keys must be unique,
// as a second row under the same key would replace the first, and a key that targetsOf looks up
// must be renamed there too. The "5 s" in the labels repeats idlePeriod in measure.cpp.
const Figure figures[] = {
    {"startup_ms", "start-up to first full frame", "ms", [](const Sample& s) { return s.startupMs; }},
    {"resident_mib", "resident memory (VmRSS)", "MiB", [](const Sample& s) { return s.memory.residentMiB; }},
    {"anon_mib", "private memory (RssAnon)", "MiB", [](const Sample& s) { return s.memory.anonMiB; }},
    {"file_mib", "file-backed memory (RssFile)", "MiB", [](const Sample& s) { return s.memory.fileMiB; }},
    {"before_play_cpu_ms", "before Play, 5 s: CPU", "ms", [](const Sample& s) { return s.beforePlay.cpuMs; }},
    {"before_play_wakeups", "before Play, 5 s: wakeups", "", [](const Sample& s) { return double(s.beforePlay.wakeups); }},
    {"before_play_server_cpu_ms", "before Play, 5 s: X server CPU", "ms",
     [](const Sample& s) { return s.beforePlay.serverCpuMs; }},
    {"before_play_repaints", "before Play, 5 s: rectangles drawn", "",
     [](const Sample& s) { return double(s.beforePlay.repaints); }},
    {"playing_cpu_ms", "game running, 5 s: CPU", "ms", [](const Sample& s) { return s.whilePlaying.cpuMs; }},
    {"playing_wakeups", "game running, 5 s: wakeups", "", [](const Sample& s) { return double(s.whilePlaying.wakeups); }},
    {"playing_server_cpu_ms", "game running, 5 s: X server CPU", "ms",
     [](const Sample& s) { return s.whilePlaying.serverCpuMs; }},
    {"playing_repaints", "game running, 5 s: rectangles drawn", "",
     [](const Sample& s) { return double(s.whilePlaying.repaints); }},
    {"move_ms", "pointer move: time to last pixel", "ms", [](const Sample& s) { return s.pointerMove.ms; }},
    {"move_area", "pointer move: area drawn", "px", [](const Sample& s) { return double(s.pointerMove.area); }},
    {"click_ms", "left click: time to last pixel", "ms", [](const Sample& s) { return s.click.ms; }},
    {"click_area", "left click: area drawn", "px", [](const Sample& s) { return double(s.click.area); }},
};

// The target texts in targetsOf spell these limits out by hand, so a new value here needs new
// wording there.
constexpr double startupRatioLimit = 1.10;
constexpr double privateMemoryAllowanceMiB = 1.5;
constexpr double desktopMemoryAllowanceMiB = 0.5;

struct Stats {
    double median = 0;
    double min = 0;
    double max = 0;
};

Stats statsOf(const std::vector<Sample>& samples, const Figure& figure)
{
    // Without a sample, front(), back() and the middle index would all be invalid. A RUNS argument
    // of zero, or one that is not a number, leads here, and main turns the exception into exit
    // status 1.
    if (samples.empty())
        throw std::logic_error("no runs to summarise");
    std::vector<double> values;
    for (const Sample& sample : samples)
        values.push_back(figure.of(sample));
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An odd count has one middle value, an even count takes the mean of two: 3, 5, 9 gives 5,
    // while 3, 5, 9, 11 gives (5 + 9) / 2 = 7.
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

// One figure of a program measured against a baseline program.
struct Row {
    const Figure* figure;
    Stats subject;
    Stats baseline;
    // Absent when the baseline's median is zero.
    std::optional<double> ratio;
};

using Rows = std::map<std::string, Row>;

Rows rowsOf(const std::vector<Sample>& subject, const std::vector<Sample>& baseline)
{
    Rows rows;
    for (const Figure& figure : figures) {
        Row row{&figure, statsOf(subject, figure), statsOf(baseline, figure), std::nullopt};
        // A count such as the repaints before Play can well have a median of zero. The ratio then
        // stays empty, and is shown as a dash in the table and null in the JSON, where a division
        // would give infinity or NaN.
        if (row.baseline.median != 0)
            row.ratio = row.subject.median / row.baseline.median;
        rows[figure.key] = row;
    }
    return rows;
}

struct Target {
    const char* text;
    bool met;
};

// The game against the reference, and the game in a desktop session against the game on a bare X server.
std::vector<Target> targetsOf(const Rows& rows, const Rows& desktopRows, double windowArea)
{
    // Each lookup goes through at(), so a key that is not among the figures throws instead of
    // being judged as zero.
    auto game = [&](const char* key) { return rows.at(key).subject; };
    auto reference = [&](const char* key) { return rows.at(key).baseline; };
    auto desktop = [&](const char* key) { return desktopRows.at(key).subject; };
    // Medians judge the typical run; the targets on idle activity and on drawn area use the
    // maximum, so a single run over the line misses them. With a reference median of 200 ms,
    // start-up is met up to about 220 ms.
    return {
        {"start-up at most 1.10 times the reference's",
         game("startup_ms").median <= startupRatioLimit * reference("startup_ms").median},
        {"private memory at most the reference's plus 1.5 MiB",
         game("anon_mib").median <= reference("anon_mib").median + privateMemoryAllowanceMiB},
        {"no wakeup and nothing drawn before Play, in every run",
         game("before_play_wakeups").max == 0 && game("before_play_repaints").max == 0},
        {"game running: no more wakeups than the reference",
         game("playing_wakeups").median <= reference("playing_wakeups").median},
        {"game running: no more X server CPU than the reference",
         game("playing_server_cpu_ms").median <= reference("playing_server_cpu_ms").median},
        {"a pointer move draws less than the whole window", game("move_area").max < windowArea},
        {"a click draws less than the whole window", game("click_area").max < windowArea},
        {"on a desktop: start-up at most 1.10 times the game's on a bare X server",
         desktop("startup_ms").median <= startupRatioLimit * game("startup_ms").median},
        {"on a desktop: private memory at most the game's on a bare X server plus 0.5 MiB",
         desktop("anon_mib").median <= game("anon_mib").median + desktopMemoryAllowanceMiB},
    };
}

std::string ratioText(const std::optional<double>& ratio)
{
    // The dash remains when there is no ratio. Two decimals can hide a narrow miss: 1.104 prints
    // as 1.10 yet exceeds a limit of 1.10.
    char text[32] = "-";
    if (ratio)
        std::snprintf(text, sizeof text, "%.2f", *ratio);
    return text;
}

std::string statsText(const Stats& stats)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f (%.1f-%.1f)", stats.median, stats.min, stats.max);
    return text;
}

std::string statsJson(const Stats& stats)
{
    char text[128];
    // JSON needs a decimal point, which snprintf writes as long as the program stays in the C
    // locale it starts in.
    std::snprintf(text, sizeof text, R"({"median": %.3f, "min": %.3f, "max": %.3f})", stats.median, stats.min,
                  stats.max);
    return text;
}

}

namespace {

void printTable(const char* subject, const char* baseline, const Rows& rows)
{
    // The heading and the rows below use the same column widths, so the two formats must change
    // together. A label over 38 characters would not be cut but would push its line out of step.
    std::printf("%-38s %-4s %-28s %-28s %s\n", "figure", "unit", subject, baseline, "ratio");
    for (const Figure& figure : figures) {
        const Row& row = rows.at(figure.key);
        std::printf("%-38s %-4s %-28s %-28s %s\n", figure.label, figure.unit, statsText(row.subject).c_str(),
                    statsText(row.baseline).c_str(), ratioText(row.ratio).c_str());
    }
    std::printf("\n");
}

// Writes only the members; the caller writes the braces around them. Labels and units go in
// unescaped, so they must hold no quotes or backslashes.
void writeFigures(std::ofstream& out, const char* subject, const char* baseline, const Rows& rows)
{
    // The separator is written before each entry and gains its comma after the first, so no comma
    // trails the last one, which JSON forbids.
    const char* separator = "\n";
    for (const Figure& figure : figures) {
        const Row& row = rows.at(figure.key);
        out << separator << "    \"" << figure.key << "\": {\"label\": \"" << figure.label << "\", \"unit\": \""
            << figure.unit << "\", \"" << subject << "\": " << statsJson(row.subject) << ", \"" << baseline
            << "\": " << statsJson(row.baseline) << ", \"ratio\": " << (row.ratio ? ratioText(row.ratio) : "null")
            << "}";
        separator = ",\n";
    }
}

}

void printSummary(const Runs& runs)
{
    // The game is the subject here and the baseline in the next map. A ratio above 1 thus means
    // first that the game costs more than the reference, then that the desktop session costs more
    // than the bare server.
    const Rows rows = rowsOf(runs.game, runs.reference);
    const Rows desktopRows = rowsOf(runs.desktop, runs.game);
    // The game's count speaks for all three contenders, since main adds one sample to each in
    // every round.
    std::printf("%zu runs each, medians with (min-max)\n\n", runs.game.size());
    printTable("game", "reference", rows);
    std::printf("The game in a dark GNOME session, GTK theme plugin installed, against the game on a bare X server\n\n");
    printTable("desktop", "bare", desktopRows);
    // A missed target is only printed; it does not change the exit status.
    for (const Target& target : targetsOf(rows, desktopRows, runs.windowArea))
        std::printf("%-7s %s\n", target.met ? "met" : "MISSED", target.text);
}

void writeJson(const Runs& runs, const std::string& path)
{
    // The rows are worked out before the file is opened, so an exception over empty samples leaves
    // an existing file as it was.
    const Rows rows = rowsOf(runs.game, runs.reference);
    const Rows desktopRows = rowsOf(runs.desktop, runs.game);
    std::ofstream out(path);
    out << "{\n  \"runs\": " << runs.game.size() << ",\n  \"figures\": {";
    writeFigures(out, "game", "reference", rows);
    out << "\n  },\n  \"desktop_figures\": {";
    writeFigures(out, "desktop", "bare", desktopRows);
    out << "\n  },\n  \"targets\": [";
    const char* separator = "\n";
    for (const Target& target : targetsOf(rows, desktopRows, runs.windowArea)) {
        out << separator << "    {\"target\": \"" << target.text << "\", \"met\": " << (target.met ? "true" : "false")
            << "}";
        separator = ",\n";
    }
    out << "\n  ]\n}\n";
}
