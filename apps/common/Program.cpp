/*
 * Wraps a program's body in argument parsing, signal handling and the mapping of outcomes to exit
 * statuses. Arguments are parsed first, so a refused flag ends the run before signals are caught
 * or the body is called.
 */
#include "apps/common/Program.h"

#include <charconv>
#include <cstdio>
#include <exception>

#include "platform/app/StopSignal.h"

namespace apps {

Program::Program(const std::string& name, const std::string& description)
    : name_(name), commandLine_(description, name) {
    commandLine_.set_version_flag("--version", name + " " + BOXFIGHT_VERSION);
    // Wide enough for a flag, its value and what it needs, so that each flag takes one line.
    commandLine_.get_formatter()->column_width(38);
}

CLI::Validator Program::Count() {
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            int value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The end check refuses trailing text such as "12x", and a number too large for int
            // comes back as an error. The empty string returned tells CLI11 that the value is
            // accepted.
            if (error == std::errc() && end == text.data() + text.size() && value >= 0) return {};
            return "wants a whole number of at least 0, not \"" + text + "\"";
        },
        "N");
}

int Program::Run(int argc, char** argv, const std::function<int()>& body) {
    try {
        commandLine_.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return commandLine_.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return commandLine_.exit(version);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s\nRun %s --help for the flags it takes.\n", name_.c_str(), error.what(),
                     name_.c_str());
        return 2;
    }
    platform::StopSignal::Catch();
    try {
        const int status = body();
        const int signal = platform::StopSignal::Received();
        // A received signal outranks the body's own status: SIGINT, which is 2, gives 130 even
        // when the body returned 0. A body that throws skips this line and gives 1.
        return signal != 0 ? 128 + signal : status;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name_.c_str(), error.what());
        return 1;
    }
}

}  // namespace apps
