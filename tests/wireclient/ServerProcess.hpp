#pragma once

#include <sys/types.h>
#include <cstdio>
#include <string>

namespace ozm::local {

/// build/ozm-server as a process of its own, as a player starts it.
class ServerProcess {
public:
    /// `arguments` follow the program's name; `launcher`, such as a command that runs it on another host,
    /// goes before it. Throws when the server does not start, with what it said.
    explicit ServerProcess(const std::string& arguments, const std::string& launcher = "");
    /// Kills it at once, as a power cut would, unless it was stopped.
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Asks it to stop, as Ctrl+C does, and waits until it has.
    void stop();
    /// Its memory that is in RAM.
    double residentMegabytes() const;
    /// What it wrote to the standard error.
    std::string errors() const;

    std::string baseUrl;
    int port = 0;

private:
    std::string m_errorFile;
    FILE* m_output = nullptr;
    pid_t m_pid = 0;
};

}  // namespace ozm::local
