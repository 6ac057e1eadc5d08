#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace platform {

/// Walks the handles a component holds. Cloning uses it to point handles that lead inside the
/// copied tree at the copy; handles that lead outside are kept.
class RefVisitor {
public:
    virtual ~RefVisitor() = default;

    template <class T>
    void operator()(Ref<T>& ref) {
        if (Object* mapped = Map(ref.get())) ref = Ref<T>(static_cast<T*>(mapped));
    }
    template <class T>
    void operator()(std::vector<Ref<T>>& refs) {
        for (Ref<T>& ref : refs) (*this)(ref);
    }

protected:
    /// The object that stands in for `source`, or nullptr to keep the handle as it is.
    virtual Object* Map(Object* source) = 0;
};

}  // namespace platform
