// The difficulty curve of the adventure, played by the battle bot over many seeds. A program of its own, whose battles
// run in worker processes side by side, each with its own game and server.

#include "CData.h"
#include "bench/Figures.h"
#include "engine/core/Log.h"
#include "tests/support/BattleCurve.h"

#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace curve = test::curve;
using curve::Player;

// The default; the program's first argument replaces it.
constexpr int kSeeds = 48;
// Both the number of processes and the stride by which they share out the jobs.
constexpr int kWorkers = 6;

/// The game and its server, at home.
class Sitting : public test::Game {
private:
    void TestBody() override {}
};

// One battle to play; the seed is what sets the battles of a stage and player apart.
struct Job {
    int stage;
    Player player;
    std::uint32_t seed;
};

/// Every stage for each player, but the under-levelled one in the tutorial, where every team is of level 1.
std::vector<Job> jobs(int seeds) {
    // Each worker builds this list for itself and picks jobs by index, so the order must depend on
    // nothing but `seeds`.
    std::vector<Job> all;
    for (const int stage : curve::adventureStages())
        for (const Player player : curve::kPlayers)
            for (int seed = 1; seed <= seeds; ++seed)
                if (!(curve::inTutorial(stage) && player == Player::UnderLevelled))
                    all.push_back({stage, player, static_cast<std::uint32_t>(seed)});
    return all;
}

/// Plays every `kWorkers`th job from the `first`, and writes "stage player seed hp turns guest-level" lines.
void work(int first, int seeds, FILE* out) {
    // Runs in a child process, so this silences the log of that process alone.
    eng::setLogSink([](const std::string&) {});
    Sitting game;
    game.playAtHome();
    const std::vector<Job> all = jobs(seeds);
    // With six workers, the one with first 2 plays jobs 2, 8, 14 and so on; together they play
    // each job exactly once.
    for (std::size_t i = first; i < all.size(); i += kWorkers) {
        const Job& job = all[i];
        curve::Outcome outcome;
        try {
            outcome = curve::play(game, job.stage, job.player, job.seed);
        } catch (const std::exception&) {
            // Says which battle failed before the exception goes on. Nothing above catches it, so
            // the worker ends abnormally and playAll notices by its status.
            fmt::print(stderr, "stage {}, {} player, seed {}:\n", job.stage, curve::nameOf(job.player), job.seed);
            throw;
        }
        // playAll scans these six fields in this order, so the two formats must change together.
        fmt::print(out, "{} {} {} {} {} {}\n", job.stage, static_cast<int>(job.player), job.seed, outcome.hpLeft,
                   outcome.turns, outcome.guest.level);
        // The worker leaves through _Exit, which does not flush streams: lines still in the buffer
        // would be lost.
        std::fflush(out);
    }
}

// The battles of one stage and player. Entries at the same index belong to the same battle, and 0
// hit points stand for a lost one.
struct Cell {
    std::vector<int> hpLeft;
    std::vector<int> turns;

    // Lost battles count with their 0 and pull the mean down.
    [[nodiscard]] double mean() const {
        double sum = 0;
        for (const int hp : hpLeft)
            sum += hp;
        return hpLeft.empty() ? 0 : sum / static_cast<double>(hpLeft.size());
    }
    [[nodiscard]] double lostPercent() const {
        return hpLeft.empty()
                   ? 0
                   : 100.0 * static_cast<double>(std::ranges::count(hpLeft, 0)) / static_cast<double>(hpLeft.size());
    }
    // Hit points of 0, 40, 80 and 0 give "30 (2 lost)", and 40 and 80 give "60". A dash means that
    // nobody played, unlike a mean of 0.
    [[nodiscard]] std::string text() const {
        if (hpLeft.empty())
            return "-";
        const auto lost = std::ranges::count(hpLeft, 0);
        return lost == 0 ? fmt::format("{:.0f}", mean()) : fmt::format("{:.0f} ({} lost)", mean(), lost);
    }
};

/// By stage and player.
using Results = std::map<int, std::map<Player, Cell>>;
/// The levels of the guests hired, by stage; 0 for none.
using GuestLevels = std::map<int, std::vector<int>>;

// Starts the workers, gathers their lines through one pipe each and adds the guests' levels to
// `guests`. Battles arrive worker by worker, so within a cell they are not in the order of their
// seeds.
Results playAll(int seeds, GuestLevels& guests) {
    std::vector<FILE*> pipes;
    std::vector<pid_t> workers;
    for (int first = 0; first < kWorkers; ++first) {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("no pipe");
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            work(first, seeds, fdopen(ends[1], "w"));
            // Ends the child without the exit handlers and static destructors that it inherited
            // from the parent.
            std::_Exit(EXIT_SUCCESS);
        }
        // The pipe reports its end only when no process holds the writing side. Closing it here,
        // before the next fork, also keeps the later workers from inheriting it.
        close(ends[1]);
        workers.push_back(pid);
        pipes.push_back(fdopen(ends[0], "r"));
    }
    Results results;
    // Read one after the other: a worker whose pipe fills up waits until its turn comes, and as no
    // worker depends on another, they all get there.
    for (FILE* in : pipes) {
        int stage = 0, player = 0, left = 0, turns = 0, guest = 0;
        unsigned seed = 0;
        while (std::fscanf(in, "%d %d %u %d %d %d", &stage, &player, &seed, &left, &turns, &guest) == 6) {
            Cell& cell = results[stage][static_cast<Player>(player)];
            cell.hpLeft.push_back(left);
            cell.turns.push_back(turns);
            guests[stage].push_back(guest);
        }
        std::fclose(in);
    }
    // Only after the pipes are drained, since a worker blocked on a full pipe would never exit. A
    // worker that died midway leaves too few lines, and its status is what tells that apart from a
    // complete run.
    for (const pid_t pid : workers) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
            throw std::runtime_error("a worker failed");
    }
    return results;
}

// Over won and lost battles alike; 0 if there were none.
double meanTurns(const Cell& cell) {
    double sum = 0;
    for (const int turns : cell.turns)
        sum += turns;
    return cell.turns.empty() ? 0 : sum / static_cast<double>(cell.turns.size());
}

// Given the means of stages, this weighs each stage the same, however many battles it had.
double meanOf(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values)
        sum += value;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

/// The shape of the curve, chapter by chapter: the tutorial is safe; later chapters cost the intended team something
/// and the careless one more; their bosses are real fights, which a team well under their level loses.
void reportShape(const Results& results) {
    // The chapter is the stage's id without its last two digits: 10305 falls under 103. Results
    // are sorted by id, so the stages of a chapter are as well.
    std::map<int, std::vector<int>> chapters;
    for (const auto& [stage, cells] : results)
        chapters[stage / 100].push_back(stage);
    for (const auto& [chapter, stages] : chapters) {
        const std::string name = gameData().getLanguageDec(gameData().getConfigOftb_zhangjie(chapter)->name);
        std::vector<int> all;
        std::map<Player, std::vector<double>> means;
        for (const int stage : stages)
            for (const auto& [player, cell] : results.at(stage)) {
                // `all` pools single battles of all players, while `means` gets one value for each
                // stage and player.
                all.insert(all.end(), cell.hpLeft.begin(), cell.hpLeft.end());
                means[player].push_back(cell.mean());
            }
        // The stage with the highest id is taken as the chapter's boss.
        const auto& boss = results.at(stages.back());
        // The tutorial has to leave the loop here: no under-levelled team plays it, and the at()
        // for that player further down would throw.
        if (curve::inTutorial(stages.front())) {
            const std::string tutorial = name + " (tutorial)";
            bench::report(tutorial + ": battles lost", Cell{all}.lostPercent(), 0, "%");
            bench::reportAtLeast(tutorial + ": least HP left", *std::ranges::min_element(all), 10, "%");
            bench::report(tutorial + ": HP left, intended team", meanOf(means[Player::Intended]), 95, "%");
            bench::report(tutorial + " boss: HP left, intended team", boss.at(Player::Intended).mean(), 80, "%");
            continue;
        }
        // Battles are pooled, so the share lost is one of battles and not a mean of the stages'
        // shares.
        std::vector<int> intended;
        for (const int stage : stages)
            std::ranges::copy(results.at(stage).at(Player::Intended).hpLeft, std::back_inserter(intended));
        bench::report(name + ": HP left, intended team", meanOf(means[Player::Intended]), 85, "%");
        bench::report(name + ": battles lost by the intended team", Cell{intended}.lostPercent(), 10, "%");
        // A difference in percentage points: 80 for the intended team and 65 for the careless one
        // give 15.
        bench::reportAtLeast(name + ": careless team's HP left under intended's",
                             meanOf(means[Player::Intended]) - meanOf(means[Player::Careless]), 10, "%");
        bench::report(name + " boss: HP left, intended team", boss.at(Player::Intended).mean(), 75, "%");
        bench::report(name + " boss: battles lost by the intended team", boss.at(Player::Intended).lostPercent(), 15,
                      "%");
        bench::reportAtLeast(name + " boss: under-levelled team's losses", boss.at(Player::UnderLevelled).lostPercent(),
                             50, "%");
    }
}

} // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::stoi(argv[1]) : kSeeds;
    GuestLevels guests;
    // The workers are forked before this process has a game of its own, so that none inherits one.
    const Results results = playAll(seeds, guests);

    eng::setLogSink([](const std::string&) {});
    // Plays no battles; it supplies the names and team levels for the table.
    Sitting game;
    game.playAtHome();
    std::vector<std::vector<std::string>> rows{
        {"stage", "team level", "guest level", "intended", "turns", "careless", "under-levelled"}};
    for (const auto& [stage, byPlayer] : results) {
        const auto& cells = byPlayer;
        const auto* row = gameData().getZhanYi(stage / 100, stage);
        std::string levels;
        for (const auto& member : curve::teamFor(game, stage, Player::Intended))
            levels += (levels.empty() ? "" : " ") + std::to_string(member.level);
        const auto text = [&](Player player) { return cells.contains(player) ? cells.at(player).text() : "-"; };
        // Over all players and seeds of the stage. Levels from 3 to 5 read "3 to 5", a single
        // level just "3", and a dash means that no battle had a guest. If only some had one, the
        // range starts at 0.
        const auto [fewest, most] = std::ranges::minmax(guests.at(stage));
        const std::string guest =
            most == 0 ? "-" : (fewest == most ? std::to_string(most) : fmt::format("{} to {}", fewest, most));
        rows.push_back({fmt::format("{} {}{}", stage, gameData().getLanguageDec(row->name),
                                    curve::endsChapter(stage) ? " (boss)" : ""),
                        levels, guest, text(Player::Intended),
                        fmt::format("{:.0f}", meanTurns(cells.at(Player::Intended))), text(Player::Careless),
                        text(Player::UnderLevelled)});
    }
    bench::reportTable(
        fmt::format(
            "Team hit points left after each adventure stage, in % (mean of {} seeds; 0 when lost), and the intended "
            "team's turns",
            seeds),
        rows);
    reportShape(results);
    // The exit status passes on the verdict of printFigures, so that a script can act on it.
    return bench::printFigures() ? EXIT_SUCCESS : EXIT_FAILURE;
}
