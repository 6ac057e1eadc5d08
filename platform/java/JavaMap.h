#pragma once

#include "platform/java/JavaObject.h"
#include "platform/java/JavaValue.h"

namespace platform {

/// A Java map filled from C++ values; passed to Java calls as the map kind (java.util.Map).
class JavaMap {
public:
    /// A new, empty java.util.HashMap. Throws JavaError.
    static JavaMap Create();
    /// Wraps an existing Java map object.
    explicit JavaMap(JavaObject map) : map_(std::move(map)) {}

    /// Puts one pair; primitives are boxed (an int becomes an Integer). Throws JavaError.
    void Put(const JavaValue& key, const JavaValue& value) const;
    /// The number of pairs, as the map's size() answers.
    int Size() const;

    const JavaObject& Object() const { return map_; }

private:
    JavaObject map_;
};

}  // namespace platform
