#include "platform/java/JavaMap.h"

#include "platform/java/JavaClass.h"

namespace platform {

JavaMap JavaMap::Create() { return JavaMap(JavaClass::Find("java.util.HashMap").New()); }

void JavaMap::Put(const JavaValue& key, const JavaValue& value) const {
    map_.Call<void>("put", {key.Boxed(), value.Boxed()});
}

int JavaMap::Size() const { return map_.Call<std::int32_t>("size"); }

}  // namespace platform
