#include "platform/java/JavaList.h"

#include "platform/java/JavaClass.h"

namespace platform {

JavaList JavaList::Create() { return JavaList(JavaClass::Find("java.util.ArrayList").New()); }

void JavaList::Add(const JavaValue& element) const { list_.Call<bool>("add", {element.Boxed()}); }

int JavaList::Size() const { return list_.Call<std::int32_t>("size"); }

}  // namespace platform
