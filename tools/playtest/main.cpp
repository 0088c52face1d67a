/*
 * Runs a game session on commands, one to a line, from a script file or, when none is named, from
 * standard input. The words of the command line become options first, then each line goes to the
 * one `Session`, and answers that are not empty are printed. A failing line ends a script but not
 * a run on standard input. The exit code tells the cases apart: 2 for arguments that cannot be
 * understood, 1 for a run that failed, 0 otherwise.
 */
#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>

#include "platform/services/Phrases.h"
#include "playtest/Commands.h"
#include "playtest/Session.h"

namespace wm::playtest {
namespace {

constexpr const char* usage =
    "Usage: playtest [--data DIR] [--seed N] [--size WxH] [--language NAME] [--now UTC] [--offline] [SCRIPT]\n";

struct Arguments {
    Options options;
    std::string script;
};

Arguments Parse(std::vector<std::string> words) {
    Arguments parsed;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Moves the loop's own iterator onto the value, so that the loop goes on after it. The
        // value is taken whatever it looks like: `--data --seed` makes `--seed` the folder.
        auto value = [&] { return word + 1 != words.end() ? *++word : throw Failure(*word + " needs a value"); };
        if (*word == "--data") {
            parsed.options.dataFolder = value();
        } else if (*word == "--seed") {
            const std::string seed = value();
            const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), parsed.options.seed);
            // `from_chars` stops at the first character it cannot use, so `12x` would pass as 12
            // if `end` were not compared too.
            if (error != std::errc{} || end != seed.data() + seed.size()) throw Failure("A seed is a whole number");
        } else if (*word == "--size") {
            parsed.options.size = ParseSize(value());
        } else if (*word == "--language") {
            parsed.options.language = value();
            if (std::ranges::find(PhraseBook::languages, parsed.options.language) == PhraseBook::languages.end())
                throw Failure("There is no language " + parsed.options.language);
        } else if (*word == "--now") {
            parsed.options.now = TimeStamp::Parse(value());
            if (!parsed.options.now) throw Failure("A time is written like 2031-03-14T09:00:00Z");
        } else if (*word == "--offline") {
            parsed.options.offline = true;
        } else if (word->starts_with('-') || !parsed.script.empty()) {
            throw Failure("Cannot understand " + *word);
        } else {
            parsed.script = *word;
        }
    }
    return parsed;
}

int Play(const Arguments& arguments) {
    const bool isScript = !arguments.script.empty();
    // Without a script the path is empty and the stream fails to open, which is why the check
    // below asks for `isScript` first.
    std::ifstream file(arguments.script);
    if (isScript && !file) throw Failure("Cannot read " + arguments.script);

    Session session(arguments.options);
    int number = 0;
    for (std::string line; std::getline(isScript ? file : std::cin, line);) {
        ++number;
        try {
            // `endl` flushes, so that a program at the other end of a pipe can read each answer
            // before it sends its next line.
            if (const std::string answer = session.Do(line); !answer.empty()) std::cout << answer << std::endl;
        } catch (const std::exception& failure) {
            std::cout << ErrorAnswer(failure.what()) << std::endl;
            if (!isScript) continue;
            std::cerr << arguments.script << ':' << number << ": " << line << '\n' << failure.what() << '\n';
            return 1;
        }
    }
    try {
        if (isScript) session.ThrowIfExpectedErrorIsMissing();
    } catch (const Failure& failure) {
        std::cout << ErrorAnswer(failure.what()) << std::endl;
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace wm::playtest

int main(int count, char** words) {
    wm::playtest::Arguments arguments;
    try {
        arguments = wm::playtest::Parse({words + 1, words + count});
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n' << wm::playtest::usage;
        return 2;
    }
    // A game that cannot start, as on a data folder that another copy holds, fails like a script.
    try {
        return wm::playtest::Play(arguments);
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return 1;
    }
}
