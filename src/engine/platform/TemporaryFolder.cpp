/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes it on
 * destruction.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace Engine {
namespace {

std::filesystem::path MakeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vantor-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + pattern);
    return pattern;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(MakeFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Engine
