// An archive of named data. Nothing in it is ever run, or written to a file.
//
// Its bytes are "VBN1", the number of entries, and then each entry's name and data, both with their length before them.
// Numbers take four bytes, the lowest first.
#pragma once

#include <map>
#include <string>

namespace Main {

class AssetBundle {
public:
    /// Throws unless the bytes are one whole bundle and nothing more.
    explicit AssetBundle(std::string_view bytes);

    /// Throws an error that names `name` when there is no such entry.
    const std::string& LoadText(const std::string& name) const;

private:
    std::map<std::string, std::string> entries;
};

}  // namespace Main
