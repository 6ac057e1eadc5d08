/*
 * Gives each storage test a folder of its own and byte-exact helpers to fill and inspect it. The
 * folder exists from construction to destruction, so an instance must outlive everything that uses
 * its path.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace platform::testing_support {

/// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "boxfight-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the writable buffer of
        // `pattern`.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TemporaryFolder() {
        // With an error_code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    /// Names of the folder's entries, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        // directory_iterator gives no fixed order, so tests could not compare the list without
        // sorting.
        std::sort(names.begin(), names.end());
        return names;
    }

    static void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
        // Binary mode keeps line ends as given. The temporary stream closes at the end of the
        // statement, so the bytes can be read as soon as this returns.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

}  // namespace platform::testing_support
