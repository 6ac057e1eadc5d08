#pragma once

#include <string>
#include <vector>

namespace platform {

/// The class-data archive the build dumps for a class path, from which the JVM maps the
/// classes a start loads instead of parsing them from the jars: it lies beside the path's first
/// jar, named as it with the extension .jsa.
class JavaClassArchive {
public:
    /// The JVM option that uses the archive of `classPath` (which follows `bridgeJar` on the
    /// JVM's class path); empty when there is none, or when one of the jars is newer: the JVM
    /// would refuse that archive, and its own default archive with it.
    static std::string OptionFor(const std::string& bridgeJar, const std::vector<std::string>& classPath);
};

}  // namespace platform
