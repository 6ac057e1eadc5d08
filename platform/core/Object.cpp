/*
 * Gives each object a slot in a process-wide table and turns a slot and generation pair back into
 * a pointer. Construction takes a freed slot or grows the table, and destruction hands the slot
 * back, so handles own nothing and simply stop matching.
 */
#include "platform/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace platform {
namespace {

// Slot 0 is never used, so a default handle (slot 0) never resolves.
struct ObjectTable {
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> freeSlots;
    int nextInstanceId = 1;

    std::uint32_t Acquire(Object* object) {
        std::uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        }
        slots[index].object = object;
        return index;
    }

    void Release(std::uint32_t index) {
        slots[index].object = nullptr;
        // Handles made earlier keep the old generation, so they miss even when the slot is reused:
        // slot 5 released at generation 1 serves its next object at 2.
        ++slots[index].generation;
        freeSlots.push_back(index);
    }
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object(std::string name) : name_(std::move(name)), instanceId_(Table().nextInstanceId++) {
    slot_ = Table().Acquire(this);
    generation_ = Table().slots[slot_].generation;
}

Object::Object(const Object& other) : Object(other.name_) {}

// The base destructor runs last, so handles still resolve while derived destructors run.
Object::~Object() { Table().Release(slot_); }

Object* ResolveObjectSlot(std::uint32_t slot, std::uint32_t generation) {
    const ObjectTable& table = Table();
    if (slot >= table.slots.size()) return nullptr;
    const auto& s = table.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

std::string StaleRefMessage(const std::type_info& type) {
    int status = 0;
    // The demangled name is a malloc buffer, hence std::free; on failure the raw type name is used
    // instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return std::string("a stale or empty Ref<") + (status == 0 ? readable.get() : type.name()) +
           "> was followed";
}

}  // namespace platform
