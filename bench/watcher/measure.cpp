// The program is forked and executed here, so the start-up time runs from the
// very launch; it ends at the first moment every pixel of the window is drawn.
#include "measure.h"

#include "design.h"

#include <X11/keysym.h>

#include <csignal>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr auto startupLimit = 20s;
// A window that draws nothing for this long has settled; shorter than a tick.
constexpr auto settleQuiet = 300ms;
constexpr auto settleLimit = 5s;
constexpr auto idlePeriod = 5s;
// Long enough for one tick of a one-second timer to come.
constexpr auto tickLimit = 1500ms;
constexpr auto tickQuiet = 50ms;
constexpr unsigned leftButton = 1;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

pid_t start(const Launch& launch)
{
    const pid_t pid = fork();
    if (pid == 0) {
        for (const auto& [name, value] : launch.environment)
            setenv(name.c_str(), value.c_str(), 1);
        execl(launch.program.c_str(), launch.program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        throw std::runtime_error("cannot start " + launch.program);
    return pid;
}

void end(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

double untilFirstFrame(XSession& session, const Stage& stage, Clock::time_point launched)
{
    const auto deadline = launched + startupLimit;
    Coverage drawn(stage.width, stage.height);
    while (auto repaint = session.nextRepaint(deadline)) {
        drawn.add(repaint->rect);
        if (drawn.complete())
            return msBetween(launched, repaint->at);
    }
    throw std::runtime_error("the window was not drawn in full within the time allowed");
}

void settle(XSession& session)
{
    session.repaintsUntilQuiet(settleQuiet, settleLimit);
}

Idle idleCost(XSession& session, pid_t pid, pid_t server)
{
    const Usage before = usageOf(pid);
    const Usage serverBefore = usageOf(server);
    const long repaints = long(session.repaintsFor(idlePeriod).size());
    const Usage used = usageOf(pid) - before;
    return {used.cpuMs, used.wakeups, (usageOf(server) - serverBefore).cpuMs, repaints};
}

// Starts right after a tick of the program's timer, if it has one running, so
// that the next tick falls outside what is measured.
template <class Input>
Response responseTo(XSession& session, const Stage& stage, Input input)
{
    if (session.nextRepaint(Clock::now() + tickLimit))
        session.repaintsUntilQuiet(tickQuiet, settleLimit);
    const auto sent = Clock::now();
    input();
    Response response;
    Coverage drawn(stage.width, stage.height);
    for (const Repaint& repaint : session.repaintsUntilQuiet(settleQuiet, settleLimit)) {
        drawn.add(repaint.rect);
        response.ms = msBetween(sent, repaint.at);
    }
    response.area = drawn.area();
    return response;
}

}

Stage stageFrom(std::istream& windowFacts)
{
    // The pointer rests over the first tile and moves to the middle one.
    const std::string restTile = design::objectName("box", 1);
    const std::string targetTile = design::objectName("box", (design::board.side * design::board.side + 1) / 2);
    Stage stage;
    std::string name;
    while (windowFacts >> name) {
        if (name == "client_size")
            windowFacts >> stage.width >> stage.height;
        else if (name == restTile)
            windowFacts >> stage.rest.x >> stage.rest.y;
        else if (name == targetTile)
            windowFacts >> stage.target.x >> stage.target.y;
        windowFacts.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    if (stage.width <= 0 || stage.height <= 0 || stage.target.x <= 0)
        throw std::runtime_error("the window facts name no window size or no middle tile");
    return stage;
}

Sample measure(XSession& session, const Launch& launch, const Stage& stage, pid_t server)
{
    session.forgetWindow();
    Sample sample;
    const auto launched = Clock::now();
    const pid_t pid = start(launch);
    try {
        sample.startupMs = untilFirstFrame(session, stage, launched);
        settle(session);
        session.focus();
        settle(session);
        sample.memory = memoryOf(pid);
        sample.beforePlay = idleCost(session, pid, server);

        session.pressKey(XK_Alt_L, XK_p);
        settle(session);
        session.movePointer(stage.rest.x, stage.rest.y);
        settle(session);
        sample.whilePlaying = idleCost(session, pid, server);

        sample.pointerMove = responseTo(session, stage, [&] { session.movePointer(stage.target.x, stage.target.y); });
        sample.click = responseTo(session, stage, [&] { session.click(leftButton); });
    } catch (...) {
        end(pid);
        throw;
    }
    end(pid);
    return sample;
}
