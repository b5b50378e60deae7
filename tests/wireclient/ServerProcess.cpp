/*
 * Runs the server through a shell, learns its process id and address from its standard output, and
 * collects its standard error in a temporary file. A non-null m_output marks a server not yet
 * stopped, and the destructor kills only in that case.
 */
#include "wireclient/ServerProcess.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/base/Resources.hpp"

namespace ozm::local {
namespace {

// Together with the process id it gives each server started here its own error file.
std::atomic<int> started = 0;

}  // namespace

ServerProcess::ServerProcess(const std::string& arguments, const std::string& launcher)
    : m_errorFile(std::filesystem::temp_directory_path() /
                  fmt::format("ozm-server-{}-{}.log", getpid(), ++started)) {
    const std::string program = (Resources::programFolder() / "ozm-server").string();
    // The shell prints its own process id, then exec replaces it under the same id, so without a
    // launcher the signals reach the server itself.
    const std::string command =
        fmt::format("echo $$; exec {} '{}' {} 2>'{}'", launcher, program, arguments, m_errorFile);
    m_output = popen(command.c_str(), "r");
    char url[256] = {};
    // Blocks until the server announces its address, so it is ready for clients once the
    // constructor returns. The width 255 leaves room for the closing zero.
    if (!m_output || fscanf(m_output, "%d Serving at %255s", &m_pid, url) != 2)
        throw std::runtime_error("the server did not start: " + errors());
    baseUrl = url;
    const std::size_t colon = baseUrl.rfind(':');
    port = std::stoi(baseUrl.substr(colon + 1));
}

ServerProcess::~ServerProcess() {
    if (m_output) {
        // The kill comes first because pclose waits for the process to end.
        kill(m_pid, SIGKILL);
        pclose(m_output);
    }
    std::filesystem::remove(m_errorFile);
}

void ServerProcess::stop() {
    kill(m_pid, SIGTERM);
    // The null left in m_output keeps the destructor from killing or closing again; for the same
    // reason this may be called only once.
    pclose(std::exchange(m_output, nullptr));
}

double ServerProcess::residentMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", m_pid));
    constexpr double kKilobytesAMegabyte = 1024;
    for (std::string line; std::getline(status, line);) {
        // A line such as "VmRSS: 20480 kB" gives 20. If there is no such line, the result is 0.
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / kKilobytesAMegabyte;
    }
    return 0;
}

std::string ServerProcess::errors() const {
    std::ostringstream text;
    text << std::ifstream(m_errorFile).rdbuf();
    return text.str();
}

}  // namespace ozm::local
