#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace zrg {

/// Base of scene-object singletons (T is the derived component itself). Instance answers the
/// cached component while it lives, else the first active T of the loaded scenes, else a T on
/// a new hidden object that survives scene loads. Every T calls OnInstanceCreate when it is
/// created (woken), whether Instance made it or a scene carries it.
template <class T>
class ZRGSingleton : public platform::Behaviour {
public:
    /// Main thread only; takes no lock.
    static T& Instance() {
        if (T* cached = sInstance.get()) return *cached;
        sInstance = platform::Engine::Current().scenes().FindObjectOfType<T>();
        if (T* found = sInstance.get()) return *found;
        platform::GameObject& object = platform::GameObject::Create(ObjectName());
        object.setHidden(true);
        T& made = object.template AddComponent<T>();  // wakes it: OnInstanceCreate has run
        sInstance = &made;
        platform::Engine::Current().scenes().DontDestroyOnLoad(object);
        return made;
    }

    // See Behaviour::Awake: the creation call.
    void Awake() override { OnInstanceCreate(); }

protected:
    virtual void OnInstanceCreate() {}

private:
    /// T's class name without its namespace ("ZRGSDKManager").
    static std::string ObjectName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string name = status == 0 ? demangled.get() : typeid(T).name();
        const auto scope = name.rfind("::");
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }

    // A handle, not a pointer: a component destroyed with its scene reads as absent.
    static inline platform::Ref<T> sInstance;
};

}  // namespace zrg
