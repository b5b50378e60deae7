/*
 * Turns a line of text into one call on the Driver, and the outcome back into text. `runCommand`
 * hands the line to `perform`, which reads the command's name and then its arguments through
 * `Arguments`. Bad input and failed actions both arrive as exceptions, so the wording of the
 * answer is settled in `runCommand` alone.
 */
#include "harness/Commands.hpp"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "platform/base/Strings.hpp"

namespace ozm {
namespace {

constexpr double kMostSeconds = 1e9;
constexpr int kFunctionKeys = 12;

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : m_words(line) {}

    // `std::quoted` reads a text in double quotes as one word, blanks included. Without quotes the
    // word ends at the next blank.
    std::string word() {
        std::string word;
        if (!(m_words >> std::quoted(word))) throw std::runtime_error("an argument is missing");
        return word;
    }

    /// All that is left, without the double quotes around it, if any.
    std::string rest() {
        // At the end of the line the peek finds no character, `std::getline` then fails, and the
        // argument is reported as missing.
        if ((m_words >> std::ws).peek() == '"') return word();
        std::string rest;
        if (!std::getline(m_words, rest)) throw std::runtime_error("an argument is missing");
        return std::string(trim(rest));
    }

    double seconds() {
        double seconds = 0;
        if (!(m_words >> seconds) || seconds < 0 || seconds > kMostSeconds) {
            throw std::runtime_error("expected a number of seconds");
        }
        return seconds;
    }

    /// In double quotes, "1,240" is a text and not a pixel.
    Target target(bool isLast) {
        // Looked at before the name is read, because reading strips the quotes. An unquoted
        // 640,360 splits into two integers and becomes a pixel, while a name of one part or three
        // stays a text.
        const bool isQuoted = (m_words >> std::ws).peek() == '"';
        const std::string name = isLast ? rest() : word();
        const std::vector<std::string> numbers = split(name, ',');
        if (!isQuoted && numbers.size() == 2 && parseInt(numbers[0]) && parseInt(numbers[1])) {
            return Vec2(*parseInt(numbers[0]), *parseInt(numbers[1]));
        }
        return name;
    }

private:
    std::istringstream m_words;
};

Key keyNamed(const std::string& name) {
    constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"Escape", Key::Escape},       {"Enter", Key::Enter},   {"Return", Key::Enter},
        {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"Left", Key::Left},
        {"Right", Key::Right},         {"Home", Key::Home},     {"End", Key::End},
        {"SelectAll", Key::SelectAll}, {"Copy", Key::Copy},     {"Cut", Key::Cut},
        {"Paste", Key::Paste}};
    for (const auto& [known, key] : kKeys) {
        if (name == known) return key;
    }
    for (int i = 0; i < kFunctionKeys; ++i) {
        // "F5" matches at i = 4 and gives F1 + 4, so the function keys must follow one another in
        // `Key`.
        if (name == "F" + std::to_string(i + 1)) return static_cast<Key>(static_cast<int>(Key::F1) + i);
    }
    throw std::runtime_error("there is no key " + name);
}

std::string perform(Driver& driver, const std::string& line) {
    Arguments arguments(line);
    const std::string command = arguments.word();
    if (command == "dump") return driver.dump();

    if (command == "wait") {
        driver.wait(arguments.seconds());
    } else if (command == "tap") {
        driver.tap(arguments.target(true));
    } else if (command == "drag") {
        // Read in a statement of its own, since C++ does not fix the order in which the arguments
        // of one call are evaluated.
        const Target from = arguments.target(false);
        driver.drag(from, arguments.target(true));
    } else if (command == "scroll") {
        driver.scrollTo(arguments.target(true));
    } else if (command == "type") {
        driver.type(arguments.rest());
    } else if (command == "key") {
        driver.key(keyNamed(arguments.word()));
    } else if (command == "shot") {
        driver.savePicture(arguments.rest());
    } else if (command == "skip") {
        driver.skip(std::llround(arguments.seconds()));
    } else if (command == "restart") {
        driver.restart();
    } else {
        throw std::runtime_error("there is no command " + command);
    }
    return "";
}

}  // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    std::string output;
    std::vector<std::string> errors;
    try {
        if (!trim(line).empty()) output = perform(driver, line);
    } catch (const DriveFailure& failure) {
        // Caught ahead of `std::exception`, its base, to report the reason without the source file
        // and line that `what()` starts with.
        errors.push_back(failure.reason);
    } catch (const std::exception& error) {
        errors.emplace_back(error.what());
    }
    // Also done after a failure. Taking the errors here keeps them out of the next command's
    // answer.
    for (const std::string& logged : driver.takeErrors()) errors.push_back("logged" + logged);
    return output + (errors.empty() ? "ok" : "error: " + replaceAll(join(errors, "; "), "\n", " "));
}

}  // namespace ozm
