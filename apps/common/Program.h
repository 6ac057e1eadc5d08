#pragma once

#include <functional>
#include <string>

#include <CLI/CLI.hpp>

namespace apps {

/// What the programs' main() share: a command line with --help and --version, the stop signals
/// caught for the frame loops, and a failure turned into a message and an exit status.
class Program {
public:
    /// `description`: the line --help shows first.
    Program(const std::string& name, const std::string& description);

    /// The command line, for the program to add its own flags to, one line of help each.
    CLI::App& commandLine() { return commandLine_; }

    /// A check for a flag's value: a whole number, at least 0 (a number of frames).
    static CLI::Validator Count();

    /// Parses the arguments and runs `body`, giving the status main() returns: 0 after --help
    /// or --version; 2, with the reason, for arguments it does not take; 1, with
    /// "name: reason", when `body` throws; else 128 + the signal when a stop signal ended the
    /// run, or what `body` gave.
    int Run(int argc, char** argv, const std::function<int()>& body);

private:
    std::string name_;
    CLI::App commandLine_;
};

}  // namespace apps
