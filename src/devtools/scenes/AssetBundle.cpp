/*
 * Reads a whole bundle in one pass and keeps its entries in a map. The Take functions cut pieces
 * off the front of one shared view, so the order of the calls is the format itself.
 */
#include "devtools/scenes/AssetBundle.h"

#include <stdexcept>
#include <utility>

namespace Main {
namespace {

constexpr std::string_view Signature = "VBN1";
constexpr std::size_t NumberSize = 4;

std::string_view Take(std::string_view& rest, std::size_t size) {
    // Tested before any text is copied, so an overlong length costs no memory.
    if (size > rest.size()) throw std::runtime_error("The bundle is cut short");
    // With "abcdef" and a size of 2, `rest` becomes "cdef" and the old view is cut to "ab".
    return std::exchange(rest, rest.substr(size)).substr(0, size);
}

std::size_t TakeNumber(std::string_view& rest) {
    std::size_t number = 0;
    for (unsigned shift = 0; const char byte : Take(rest, NumberSize)) {
        // Without the cast to unsigned, a byte above 127 could turn negative and set all the
        // higher bits. The bytes 2, 1, 0, 0 give 2 + 256 = 258.
        number |= std::size_t{static_cast<unsigned char>(byte)} << shift;
        shift += 8;
    }
    return number;
}

std::string TakeText(std::string_view& rest) {
    return std::string(Take(rest, TakeNumber(rest)));
}

}  // namespace

AssetBundle::AssetBundle(std::string_view bytes) {
    if (!bytes.starts_with(Signature)) throw std::runtime_error("The file is not a bundle");
    bytes.remove_prefix(Signature.size());
    for (std::size_t left = TakeNumber(bytes); left > 0; --left) {
        // The name needs a statement of its own: in a single assignment the right side, the data,
        // would be read first. A repeated name keeps its last data.
        const std::string name = TakeText(bytes);
        entries[name] = TakeText(bytes);
    }
    if (!bytes.empty()) throw std::runtime_error("The bundle goes on after its last entry");
}

const std::string& AssetBundle::LoadText(const std::string& name) const {
    const auto found = entries.find(name);
    if (found == entries.end()) throw std::runtime_error("The bundle has no " + name);
    return found->second;
}

}  // namespace Main
