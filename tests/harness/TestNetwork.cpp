/*
 * Builds a small network out of Linux namespaces by running the ip command, and moves the calling
 * thread between its hosts. The constructor clears leftovers, then make() adds one namespace that
 * holds the bridge and one for each host, joined to it by a veth pair. A failed step leaves its
 * reason in m_whyNot, which is what isMade() looks at. The destructor goes back to the home
 * network before it deletes the namespaces.
 */
#include "harness/TestNetwork.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace ozm {
namespace {

/// A private range, used only inside the test's own namespaces.
constexpr const char* kSubnet = "10.77.19";
constexpr const char* kBridge = "bridge";
constexpr const char* kNamespaceFolder = "/var/run/netns";
constexpr const char* kOurPrefix = "ozm-test-";

// True only when the shell reports exit status 0; the output is dropped, so a caller learns
// nothing but success or failure.
bool run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

/// The networks of tests that died before they could remove them.
void removeOrphans() {
    // With an error code the iterator does not throw: where the folder does not exist yet, the
    // loop has nothing to visit.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(kNamespaceFolder, error)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with(kOurPrefix)) continue;
        // The process number stands between the prefix and the next dash: "ozm-test-4242-a" leaves
        // "4242-a", and so "4242". While /proc still has that number, the namespace stays.
        const std::string_view rest = std::string_view(name).substr(std::string_view(kOurPrefix).size());
        const std::string pid(rest.substr(0, rest.find('-')));
        if (!std::filesystem::exists("/proc/" + pid)) run("ip netns delete " + name);
    }
}

}  // namespace

TestNetwork::TestNetwork(const std::vector<std::string>& hostNames)
    : m_prefix(fmt::format("{}{}-", kOurPrefix, getpid())), m_home(open("/proc/self/ns/net", O_RDONLY)) {
    if (geteuid() != 0) {
        m_whyNot = "making network namespaces takes root";
    } else if (!run("ip -V")) {
        m_whyNot = "the command ip, of iproute2, is missing";
    } else {
        removeOrphans();
        make(hostNames);
    }
}

TestNetwork::~TestNetwork() {
    leave();
    for (const int entry : m_entries) close(entry);
    for (const std::string& name : m_namespaces) run("ip netns delete " + name);
    close(m_home);
}

void TestNetwork::make(const std::vector<std::string>& hostNames) {
    const std::string wires = nameOf("wires");
    if (!run("ip netns add " + wires)) {
        m_whyNot = "ip netns add failed: this machine does not let the test make network namespaces";
        return;
    }
    // The bridge's namespace takes index 0, so host i is found at i + 1, as onHost() counts on.
    m_namespaces.push_back(wires);
    std::vector<std::string> steps = {
        fmt::format("ip -n {} link add {} type bridge", wires, kBridge),
        fmt::format("ip -n {} link set {} up", wires, kBridge),
    };
    for (std::size_t i = 0; i < hostNames.size(); ++i) {
        const std::string host = nameOf(hostNames[i]);
        const std::string port = fmt::format("port{}", i);
        steps.push_back("ip netns add " + host);
        steps.push_back(
            fmt::format("ip -n {} link add eth0 type veth peer name {} netns {}", host, port, wires));
        steps.push_back(fmt::format("ip -n {} link set {} master {} up", wires, port, kBridge));
        steps.push_back(fmt::format("ip -n {} addr add {}/24 dev eth0", host, address(static_cast<int>(i))));
        steps.push_back(fmt::format("ip -n {} link set eth0 up", host));
        steps.push_back(fmt::format("ip -n {} link set lo up", host));
        // Noted before any step runs, so that the destructor also removes the hosts of a network
        // that was only half wired.
        m_namespaces.push_back(host);
    }
    for (const std::string& step : steps) {
        if (!run(step)) {
            m_whyNot = "could not wire the test network: " + step;
            return;
        }
    }
    for (std::size_t i = 0; i < hostNames.size(); ++i) {
        m_entries.push_back(
            open((std::string(kNamespaceFolder) + "/" + nameOf(hostNames[i])).c_str(), O_RDONLY));
    }
}

std::string TestNetwork::nameOf(const std::string& host) const {
    return m_prefix + host;
}

std::string TestNetwork::address(int host) const {
    return fmt::format("{}.{}", kSubnet, host + 1);
}

void TestNetwork::enter(int host) {
    // Moves the calling thread alone, and sockets that are already open stay in the network they
    // were made in. An index without a host throws from at().
    if (setns(m_entries.at(static_cast<std::size_t>(host)), CLONE_NEWNET) != 0)
        throw std::runtime_error("cannot enter a host of the test network");
}

void TestNetwork::leave() {
    setns(m_home, CLONE_NEWNET);
}

std::string TestNetwork::onHost(int host, const std::string& command) const {
    return fmt::format("ip netns exec {} {}", m_namespaces.at(static_cast<std::size_t>(host) + 1), command);
}

}  // namespace ozm
