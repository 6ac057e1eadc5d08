#pragma once

#include "platform/java/JavaObject.h"
#include "platform/java/JavaValue.h"

namespace platform {

/// A Java list filled from C++ values; passed to Java calls as an object argument.
class JavaList {
public:
    /// A new, empty java.util.ArrayList. Throws JavaError.
    static JavaList Create();
    /// Wraps an existing Java list object.
    explicit JavaList(JavaObject list) : list_(std::move(list)) {}

    /// Appends one element; primitives are boxed. Throws JavaError.
    void Add(const JavaValue& element) const;
    /// The number of elements, as the list's size() answers.
    int Size() const;

    const JavaObject& Object() const { return list_; }

private:
    JavaObject list_;
};

}  // namespace platform
