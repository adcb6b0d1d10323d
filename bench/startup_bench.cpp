// Start-up of the game against the floor, an empty main window with a menu bar in a program that links only Qt
// Widgets (empty_window beside this one): repeated whole-process runs, taken in turns, each child reporting its
// own figures at its first paint.
//   startup_bench [rounds]   runs every program rounds times (20 unless given) in turns and prints the medians
//   startup_bench game       the real main window in the player's language, its files in a temporary folder;
//                            quits after its first paint, failing if the sound module was loaded before it
//   startup_bench game-sound the same, going on until the sound module has loaded; reports its peak then
//   startup_bench empty      an empty main window in this program, which links everything the game links
#include "FirstPaint.h"
#include "ProgramFiles.h"
#include "SoundModuleChannel.h"
#include "Translations.h"
#include "uMain.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// One line of a child's report: the figures at a moment of its run.
struct TFigures {
  long long MonotonicNs = 0;
  long long CpuUs = 0;
  long PeakKib = 0;
};

struct TRun {
  std::map<std::string, TFigures> Reports;
  long long StartNs = 0;
};

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::map<std::string, TFigures> ParseReports(const std::string& output) {
  std::map<std::string, TFigures> reports;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    char moment[32] = {};
    TFigures figures;
    if (std::sscanf(line.c_str(), "%31s monotonic_ns=%lld cpu_us=%lld peak_kib=%ld", moment, &figures.MonotonicNs,
                    &figures.CpuUs, &figures.PeakKib) == 4)
      reports[moment] = figures;
  }
  return reports;
}

// Runs the command to its end, its output read for reports; nothing, the output shown, when it could not run or
// failed.
std::optional<TRun> RunOnce(const std::vector<std::string>& command) {
  int pipe[2];
  if (::pipe(pipe) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  TRun run;
  pid_t child = 0;
  run.StartNs = MonotonicNs();
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe[1]);
  std::string output;
  char block[4096];
  for (ssize_t got; spawned == 0 && (got = read(pipe[0], block, sizeof block)) > 0;)
    output.append(block, static_cast<std::size_t>(got));
  close(pipe[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fputs(output.c_str(), stderr);
    return std::nullopt;
  }
  run.Reports = ParseReports(output);
  return run;
}

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const std::size_t middle = samples.size() / 2;
  return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

double Ms(long long ns) { return static_cast<double>(ns) / 1e6; }
double MiB(long kib) { return static_cast<double>(kib) / 1024; }

// The medians of one program's runs, to its first paint.
struct TSummary {
  double Wall = 0;
  double Cpu = 0;
  double Peak = 0;
};

struct TProgram {
  const char* Name;
  std::vector<std::string> Command;
  // The last report of a run.
  const char* Until;
  std::vector<TRun> Runs;

  TSummary Summary(const char* moment = "paint") const {
    std::vector<double> wall, cpu, peak;
    for (const TRun& run : Runs) {
      const TFigures& figures = run.Reports.at(moment);
      wall.push_back(Ms(figures.MonotonicNs - run.StartNs));
      cpu.push_back(static_cast<double>(figures.CpuUs) / 1e3);
      peak.push_back(MiB(figures.PeakKib));
    }
    return {Median(wall), Median(cpu), Median(peak)};
  }
};

int Drive(int rounds) {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string floor = (self.parent_path() / "empty_window").string();
  std::vector<TProgram> programs = {
      {"empty program", {floor}, "paint", {}},
      {"game", {self.string(), "game"}, "paint", {}},
      {"empty window, game's libraries", {self.string(), "empty"}, "paint", {}},
      {"game until its sound module", {self.string(), "game-sound"}, "sound", {}},
  };
  // One round that is not counted, so that every program starts from a warm file cache.
  for (int round = -1; round < rounds; ++round) {
    for (TProgram& program : programs) {
      std::optional<TRun> run = RunOnce(program.Command);
      if (!run || !run->Reports.contains("paint") || !run->Reports.contains(program.Until)) {
        std::fprintf(stderr, "startup_bench: %s did not report its %s\n", program.Name, program.Until);
        return 1;
      }
      if (round >= 0) program.Runs.push_back(std::move(*run));
    }
  }
  std::printf("%d runs of each program in turns, to the first paint; medians\n", rounds);
  std::printf("%-32s %9s %8s %9s\n", "program", "wall ms", "CPU ms", "peak MiB");
  std::vector<TSummary> summaries;
  for (const TProgram& program : programs) {
    summaries.push_back(program.Summary());
    std::printf("%-32s %9.1f %8.1f %9.1f\n", program.Name, summaries.back().Wall, summaries.back().Cpu,
                summaries.back().Peak);
  }
  const TSummary& empty = summaries[0];
  const TSummary& game = summaries[1];
  std::printf("game / empty program: wall %.2fx, CPU %.2fx, peak %+.1f MiB\n", game.Wall / empty.Wall,
              game.Cpu / empty.Cpu, game.Peak - empty.Peak);
  const TSummary sound = programs[3].Summary("sound");
  std::printf("game once its sound module has loaded: %.1f ms, peak %.1f MiB (%+.1f MiB over the empty program)\n",
              sound.Wall, sound.Peak, sound.Peak - empty.Peak);
  return 0;
}

// The main window as the program starts it, the sound module's channel kept in view.
int RunGame(bool untilSound) {
  // As the program does: the player's language first, so that a translation's cost is measured with the rest.
  const orbalo::TTranslations translations;
  QTemporaryDir folder;
  auto channel = std::make_unique<orbalo::TSoundModuleChannel>();
  const orbalo::TSoundModuleChannel* sound = channel.get();
  orbalo::TfmOrbaloMain window(orbalo::TProgramFiles::InFolder(folder.path()), nullptr, std::move(channel));
  QTimer poll;
  const orbalo::bench::TFirstPaintReport report([sound, untilSound, &poll] {
    if (sound->LoadTried()) {
      std::fprintf(stderr, "startup_bench: the sound module was loaded before the first paint\n");
      QCoreApplication::exit(1);
    } else if (!untilSound) {
      QCoreApplication::quit();
    } else {
      QObject::connect(&poll, &QTimer::timeout, [sound] {
        if (!sound->LoadTried()) return;
        orbalo::bench::ReportFigures("sound");
        QCoreApplication::exit(sound->Loaded() ? 0 : 1);
      });
      poll.start(1);
    }
  });
  window.ShowPlaced();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 1 || (argc == 2 && std::atoi(argv[1]) > 0)) return Drive(argc == 2 ? std::atoi(argv[1]) : 20);
  const std::string mode = argc == 2 ? argv[1] : "";
  if (mode != "game" && mode != "game-sound" && mode != "empty") {
    std::fprintf(stderr, "usage: startup_bench [rounds] | game | game-sound | empty\n");
    return 2;
  }
  QApplication application(argc, argv);
  if (mode != "empty") return RunGame(mode == "game-sound");
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&File"));
  const orbalo::bench::TFirstPaintReport report;
  window.show();
  return QApplication::exec();
}
