#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>

namespace platform {

/// A fixed number of elements, held inline up to N and on the heap beyond: the arrays a Java
/// call needs (JNI arguments, the references made for them, converted values) cost no
/// allocation for ordinary calls. Inline elements of trivial types are left uninitialised.
template <class T, std::size_t N>
class InlineBuffer {
public:
    explicit InlineBuffer(std::size_t size)
        : heap_(size > N ? std::make_unique<T[]>(size) : nullptr),
          data_(heap_ ? heap_.get() : inline_.data()),
          size_(size) {}
    InlineBuffer(const InlineBuffer&) = delete;
    InlineBuffer& operator=(const InlineBuffer&) = delete;

    std::span<T> Span() { return {data_, size_}; }
    std::span<const T> Span() const { return {data_, size_}; }
    T& operator[](std::size_t i) { return data_[i]; }

private:
    std::array<T, N> inline_;
    std::unique_ptr<T[]> heap_;
    T* data_;
    std::size_t size_;
};

}  // namespace platform
