#pragma once

#include <string>
#include <vector>

namespace ozm {

/// Hosts of a network of the test's own: network namespaces on a bridge, made for one test and removed with
/// it. Making them takes root; where they cannot be made, `whyNot` says why.
class TestNetwork {
public:
    /// Hosts 10.77.19.1, 10.77.19.2 and on, one for each name.
    explicit TestNetwork(const std::vector<std::string>& hostNames);
    ~TestNetwork();
    TestNetwork(const TestNetwork&) = delete;
    TestNetwork& operator=(const TestNetwork&) = delete;

    bool isMade() const { return m_whyNot.empty(); }
    const std::string& whyNot() const { return m_whyNot; }

    std::string address(int host) const;
    /// What this thread connects to from now on, it connects to from that host.
    void enter(int host);
    /// Back to the machine's own network.
    void leave();
    /// Runs a command line on the host, in the shell.
    std::string onHost(int host, const std::string& command) const;

private:
    void make(const std::vector<std::string>& hostNames);
    std::string nameOf(const std::string& host) const;

    std::string m_prefix;
    std::vector<std::string> m_namespaces;
    std::vector<int> m_entries;
    int m_home = -1;
    std::string m_whyNot;
};

}  // namespace ozm
