// orbalo-verify: checks the score lines of a submitted mail text against the program's code key.
#include "FilePaths.h"
#include "MailInput.h"
#include "MakerConfig.h"
#include "SubmissionCheck.h"
#include "VerifyReport.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

using namespace orbalo;

// The usage text goes to standard error with ExitUsage on a bad command line, and to standard
// output with ExitAccepted for --help.
constexpr std::string_view Usage =
    "usage: orbalo-verify [--config MAKER_INI] [FILE]\n"
    "Checks every HIGH SCORES block of a submitted mail text (FILE, or standard input when FILE\n"
    "is missing or \"-\") with the code key of MAKER_INI (default: the game's maker.ini, beside this\n"
    "program or, when installed, in its data folder ../share/orbalo).\n"
    "Exit status: 0 every block holds score lines and every score line is valid and in its place,\n"
    "1 otherwise or when no block was found, 2 wrong usage, an unreadable file or code key, or\n"
    "more than 1 MiB of text.\n";

// An empty Input means standard input. ParseArguments always fills Config, either from --config or
// from the located default.
struct TArguments {
  std::filesystem::path Config;
  std::optional<std::filesystem::path> Input;
  bool Help = false;
};

// This gives the running program's own path, used as the base for finding the default maker file.
// It is /proc/self/exe where that can be read; otherwise argv[0] is made absolute against the
// current folder.
std::filesystem::path Executable(const char* argv0) {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return self;
  return std::filesystem::absolute(argv0, error);
}

// Returns nullopt, and so the usage text, for a second --config, --config as the last argument,
// any other argument starting with '-', or a second file. A lone "-" counts as a file name.
std::optional<TArguments> ParseArguments(int argc, char** argv) {
  TArguments arguments;
  std::optional<std::filesystem::path> config;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      arguments.Help = true;
    } else if (argument == "--config") {
      if (config || i + 1 == argc) return std::nullopt;
      config = argv[++i];
    } else if (argument.starts_with('-') && argument != "-") {
      return std::nullopt;
    } else {
      if (arguments.Input) return std::nullopt;
      arguments.Input = std::filesystem::path(argument);
    }
  }
  // A "-" stands for standard input, the same as giving no file at all.
  if (arguments.Input == std::filesystem::path("-")) arguments.Input.reset();
  // The game's own maker file: beside this program in a portable copy, in the data folder when installed.
  arguments.Config = config ? *config : LocateFiles(Executable(argv[0]), TUserFolders::OfProcess()).MakerPath;
  return arguments;
}

TMailInput ReadInput(const std::optional<std::filesystem::path>& input) {
  if (!input) return ReadMail(std::cin);
  std::error_code error;
  // A directory, or a file that will not open, gives a default-constructed TMailInput instead of a
  // read.
  if (std::filesystem::is_directory(*input, error)) return {};
  // Binary mode passes the bytes to ReadMail unchanged, line ends included.
  std::ifstream file(*input, std::ios::binary);
  if (!file) return {};
  return ReadMail(file);
}

}  // namespace

int main(int argc, char** argv) {
  // Only the C++ streams write output here, so they need no sync with C stdio.
  std::ios::sync_with_stdio(false);
  // A parse error wins over --help: "--help --x" prints the usage to standard error and returns
  // ExitUsage.
  const auto arguments = ParseArguments(argc, argv);
  if (!arguments) {
    std::cerr << Usage;
    return ExitUsage;
  }
  if (arguments->Help) {
    std::cout << Usage;
    return ExitAccepted;
  }

  std::error_code error;
  // A missing path or a directory is turned away here, before LoadMakerConfig sees it.
  if (!std::filesystem::is_regular_file(arguments->Config, error)) {
    std::cerr << "orbalo-verify: cannot read the configuration file " << arguments->Config << "\n";
    return ExitUsage;
  }
  const TMakerConfig config = LoadMakerConfig(arguments->Config);
  // Without a code key no score line can be checked, so this is a usage error, not a rejection.
  if (!config.CodeKey) {
    std::cerr << "orbalo-verify: " << arguments->Config
              << " has no valid code key: section [Maker] needs CodeKey=<32 hexadecimal digits>\n";
    return ExitUsage;
  }

  const TMailInput input = ReadInput(arguments->Input);
  // This only names the input in the error messages below.
  const std::string source = arguments->Input ? arguments->Input->string() : "standard input";
  switch (input.Outcome) {
    case TMailRead::Read:
      // The report's return value, ExitAccepted or ExitRejected, becomes the exit status.
      return WriteVerifyReport(CheckSubmission(input.Text, *config.CodeKey), std::cout);
    case TMailRead::TooLarge:
      std::cerr << "orbalo-verify: " << source << " holds more than " << MailSizeLimit
                << " bytes (1 MiB); a score mail is far smaller\n";
      return ExitUsage;
    case TMailRead::Failed:
      break;
  }
  // Failed, and any outcome the switch does not return for, ends here.
  std::cerr << "orbalo-verify: cannot read " << source << "\n";
  return ExitUsage;
}
