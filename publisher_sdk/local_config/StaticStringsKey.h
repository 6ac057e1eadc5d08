#pragma once

#include <string>

namespace zrg {

/// The values of the recognised SDK configuration keys, the empty text until a properties
/// configuration fills them; each keeps the last value written for the rest of the process.
/// Main thread only.
class StaticStringsKey {
public:
    static inline std::string ConfigValue1;
    static inline std::string ConfigValue2;
    static inline std::string ConfigValue3;
    static inline std::string ConfigValue4;
    static inline std::string ConfigValue5;
    static inline std::string ConfigValue6;
    static inline std::string ConfigValue7;
    static inline std::string ConfigValue8;
    static inline std::string ConfigValue9;
    static inline std::string ConfigValue10;
    static inline std::string ConfigValue11;
    static inline std::string ConfigValue12;
    static inline std::string ConfigValue13;
    static inline std::string ConfigValue14;
    static inline std::string ConfigValue15;
    static inline std::string ConfigValue16;
    static inline std::string ConfigValue17;
    static inline std::string ConfigValue18;
    static inline std::string ConfigValue19;
    static inline std::string ConfigValue20;
    static inline std::string ConfigValue21;
    static inline std::string ConfigValue22;
};

}  // namespace zrg
