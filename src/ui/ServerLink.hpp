#pragma once

#include <string>

namespace ozm {

/// The scene service through which the framework reaches the club copy and the game server.
class ServerLink {
public:
    /// Match points or condition points, and the items that refill them.
    struct Gauge {
        int points = 0;
        int maximum = 0;
        int recoveryItems = 0;
    };

    virtual ~ServerLink() = default;

    /// True once after every change of the club record.
    virtual bool takeClubChange() = 0;
    virtual Gauge matchPoints() const = 0;
    virtual Gauge conditionPoints() const = 0;
    virtual void RequestUsingMatchPoints() = 0;
    virtual void RequestUsingConditions() = 0;
    /// The address that the server's scripts and pages lie under.
    virtual std::string baseUrl() const = 0;
};

}  // namespace ozm
