#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace platform {

/// Base of everything that lives in a scene: game objects and their components. Each object
/// gets a process-unique instance id and a slot in the object table, which is what `Ref`
/// handles check, so a handle to a destroyed object reads as empty.
class Object {
public:
    explicit Object(std::string name = {});
    /// A copy is a new object: a new instance id and slot, the same name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int instanceId() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    std::uint32_t slotIndex() const { return slot_; }
    std::uint32_t slotGeneration() const { return generation_; }

private:
    std::string name_;
    int instanceId_;
    std::uint32_t slot_;
    std::uint32_t generation_;
};

/// Resolves a handle's slot to its object, or nullptr once that object is gone.
Object* ResolveObjectSlot(std::uint32_t slot, std::uint32_t generation);
/// "a stale or empty Ref<type> was followed", with the type's readable name.
std::string StaleRefMessage(const std::type_info& type);

}  // namespace platform
