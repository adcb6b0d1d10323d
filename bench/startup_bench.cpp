// Start-up of the game against the floor, an empty main window with a menu bar in a program that links only Qt
// Widgets (empty_window beside this one): repeated whole-process runs, taken in turns, each child reporting its
// own figures at its first paint.
//   startup_bench [rounds]   runs every program rounds times (20 unless given) in turns and prints the medians
//   startup_bench game       the real main window, its files in a temporary folder; quits after its first paint
//   startup_bench empty      an empty main window in this program, which links everything the game links
#include "FirstPaint.h"
#include "ProgramFiles.h"
#include "uMain.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
  long long EndNs = 0;
  rusage Usage{};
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

// Runs the command to its end, its standard output read for reports; nothing when it could not run or failed.
std::optional<TRun> RunOnce(const std::vector<std::string>& command) {
  int pipe[2];
  if (::pipe(pipe) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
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
  wait4(child, &status, 0, &run.Usage);
  run.EndNs = MonotonicNs();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  run.Reports = ParseReports(output);
  return run;
}

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const std::size_t middle = samples.size() / 2;
  return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

double Ms(long long ns) { return static_cast<double>(ns) / 1e6; }
double CpuMs(const timeval& user, const timeval& system) {
  return static_cast<double>(user.tv_sec + system.tv_sec) * 1e3 +
         static_cast<double>(user.tv_usec + system.tv_usec) / 1e3;
}
double MiB(long kib) { return static_cast<double>(kib) / 1024; }

// The medians of one program's runs.
struct TSummary {
  double PaintWall = 0;
  double PaintCpu = 0;
  double PaintPeak = 0;
  double RunWall = 0;
  double RunCpu = 0;
  double RunPeak = 0;
};

struct TProgram {
  const char* Name;
  std::vector<std::string> Command;
  std::vector<TRun> Runs;

  TSummary Summary() const {
    std::vector<double> paintWall, paintCpu, paintPeak, runWall, runCpu, runPeak;
    for (const TRun& run : Runs) {
      const TFigures& paint = run.Reports.at("paint");
      paintWall.push_back(Ms(paint.MonotonicNs - run.StartNs));
      paintCpu.push_back(static_cast<double>(paint.CpuUs) / 1e3);
      paintPeak.push_back(MiB(paint.PeakKib));
      runWall.push_back(Ms(run.EndNs - run.StartNs));
      runCpu.push_back(CpuMs(run.Usage.ru_utime, run.Usage.ru_stime));
      runPeak.push_back(MiB(run.Usage.ru_maxrss));
    }
    return {Median(paintWall), Median(paintCpu), Median(paintPeak), Median(runWall), Median(runCpu), Median(runPeak)};
  }
};

int Drive(int rounds) {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string floor = (self.parent_path() / "empty_window").string();
  std::vector<TProgram> programs = {
      {"empty program", {floor}, {}},
      {"game", {self.string(), "game"}, {}},
      {"empty window in this program", {self.string(), "empty"}, {}},
  };
  // One round that is not counted, so that every program starts from a warm file cache.
  for (int round = -1; round < rounds; ++round) {
    for (TProgram& program : programs) {
      std::optional<TRun> run = RunOnce(program.Command);
      if (!run || !run->Reports.contains("paint")) {
        std::fprintf(stderr, "startup_bench: %s did not report its first paint\n", program.Name);
        return 1;
      }
      if (round >= 0) program.Runs.push_back(std::move(*run));
    }
  }
  std::printf("%d runs of each program in turns; medians\n", rounds);
  std::printf("%-30s %27s   %27s\n", "", "to the first paint", "whole run");
  std::printf("%-30s %9s %8s %8s   %9s %8s %8s\n", "program", "wall ms", "CPU ms", "peak MiB", "wall ms", "CPU ms",
              "peak MiB");
  std::vector<TSummary> summaries;
  for (const TProgram& program : programs) {
    const TSummary s = program.Summary();
    summaries.push_back(s);
    std::printf("%-30s %9.1f %8.1f %8.1f   %9.1f %8.1f %8.1f\n", program.Name, s.PaintWall, s.PaintCpu, s.PaintPeak,
                s.RunWall, s.RunCpu, s.RunPeak);
  }
  const TSummary& empty = summaries[0];
  const TSummary& game = summaries[1];
  std::printf("game / empty program: wall %.2fx, CPU %.2fx, peak %+.1f MiB to the first paint\n",
              game.PaintWall / empty.PaintWall, game.PaintCpu / empty.PaintCpu, game.PaintPeak - empty.PaintPeak);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 1 || (argc == 2 && std::atoi(argv[1]) > 0)) return Drive(argc == 2 ? std::atoi(argv[1]) : 20);
  if (argc != 2 || (std::strcmp(argv[1], "game") != 0 && std::strcmp(argv[1], "empty") != 0)) {
    std::fprintf(stderr, "usage: startup_bench [rounds] | game | empty\n");
    return 2;
  }
  QApplication application(argc, argv);
  if (std::strcmp(argv[1], "empty") == 0) {
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    const orbalo::bench::TFirstPaintReport report;
    window.show();
    return QApplication::exec();
  }
  QTemporaryDir folder;
  orbalo::TfmOrbaloMain window(orbalo::TProgramFiles::InFolder(folder.path()));
  const orbalo::bench::TFirstPaintReport report;
  window.ShowPlaced();
  return QApplication::exec();
}
