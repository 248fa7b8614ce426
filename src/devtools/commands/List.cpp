/*
 * Prints the keys of Showcase::All(), one to a line; no GameDriver is created, so the driver's
 * options have no effect.
 */
#include <fmt/format.h>

#include "devtools/Showcase.h"
#include "devtools/Subcommand.h"

namespace Main {
namespace {

class List : public Subcommand {
public:
    List() : Subcommand("list", "Print the name of every form and test scene") {}

    void Run(const DriverOptions&) override {
        for (const auto& [name, showcase] : Showcase::All()) fmt::print("{}\n", name);
    }
} list;

}  // namespace
}  // namespace Main
