/*
 * Makes a randomly named folder under the system's temporary path.
 */
#include "support/temporary_folder.hpp"

#include "platform/random.hpp"

namespace quorvane {

TemporaryFolder::TemporaryFolder() : path_{std::filesystem::temp_directory_path() / ("quorvane-" + RandomToken(8))} {
    std::filesystem::create_directory(path_);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace quorvane
