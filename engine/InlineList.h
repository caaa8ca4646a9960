// InlineList is a short list that keeps its first N items inside its owner: a node's running
// actions are nearly always one or two, and keeping them in the node spares a frame's visit the
// separate block (and its cache miss) a vector would need. Longer lists move to the heap.
// Items keep their order; the owner must not be copied or moved (the list points into itself).
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace engine {

template <class T, size_t N>
class InlineList {
public:
    InlineList() = default;
    explicit InlineList(std::vector<T> items) {
        for (T& item : items) push_back(std::move(item));
    }
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;
    ~InlineList() {
        clear();
        if (data_ != local()) ::operator delete(data_);
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t i) { return data_[i]; }
    const T& operator[](size_t i) const { return data_[i]; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    const T* data() const { return data_; }
    T& front() { return data_[0]; }
    const T& front() const { return data_[0]; }

    void push_back(T v) {
        if (size_ == capacity_) grow();
        new (data_ + size_) T(std::move(v));
        ++size_;
    }
    void clear() {
        while (size_ > 0) data_[--size_].~T();
    }
    // Removes, in place and keeping the order of the rest, the items `drop` says yes to.
    template <class Pred>
    void eraseIf(Pred drop) {
        size_t out = 0;
        for (size_t i = 0; i < size_; ++i) {
            if (drop(data_[i])) continue;
            if (out != i) data_[out] = std::move(data_[i]);
            ++out;
        }
        while (size_ > out) data_[--size_].~T();
    }

private:
    T* local() { return reinterpret_cast<T*>(storage_); }
    void grow() {
        const uint32_t cap = capacity_ * 2;
        T* bigger = static_cast<T*>(::operator new(sizeof(T) * cap));
        for (size_t i = 0; i < size_; ++i) {
            new (bigger + i) T(std::move(data_[i]));
            data_[i].~T();
        }
        if (data_ != local()) ::operator delete(data_);
        data_ = bigger;
        capacity_ = cap;
    }

    T* data_ = local();
    uint32_t size_ = 0;
    uint32_t capacity_ = N;
    alignas(T) unsigned char storage_[N * sizeof(T)];
};

}  // namespace engine
