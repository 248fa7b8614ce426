#pragma once

#include <map>

#include "devtools/GameDriver.h"
#include "engine/platform/CommandLine.h"

namespace Main {

/// One thing that vantor-dev can do. Derive from it in a file under commands/, and define one object of the class.
class Subcommand {
public:
    virtual ~Subcommand() = default;
    Subcommand(const Subcommand&) = delete;
    Subcommand& operator=(const Subcommand&) = delete;

    static const std::map<std::string, Subcommand*>& All() { return Known(); }

    const std::string& Summary() const { return summary; }
    /// The options beyond those that every subcommand takes. They point into this object.
    virtual std::vector<CommandOption> Options() { return {}; }
    /// The program fails when this throws, or when an error is logged.
    virtual void Run(const DriverOptions& options) = 0;

protected:
    Subcommand(const std::string& name, std::string summary) : summary(std::move(summary)) { Known()[name] = this; }

private:
    static std::map<std::string, Subcommand*>& Known() {
        static std::map<std::string, Subcommand*> known;
        return known;
    }

    std::string summary;
};

}  // namespace Main
