// Object is the counted base of everything the engine and the game share: nodes, actions,
// frames, textures, property-list values. Ptr<T> is the owning handle; a count of zero frees.
// The tree holds its children through Ptr, game lists hold Ptr too, so a node that leaves the
// tree stays alive while any list still holds it, and a node running its own callback is kept
// alive by the caller for the length of the call.
#pragma once

#include <cstddef>
#include <utility>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) : refs_(0) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    void retain() { ++refs_; }
    void release() {
        if (--refs_ == 0) delete this;
    }
    int refCount() const { return refs_; }

private:
    int refs_ = 0;
};

template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <class U>
    Ptr(const Ptr<U>& o) : Ptr(static_cast<T*>(o.get())) {}
    ~Ptr() {
        if (p_) p_->release();
    }
    Ptr& operator=(Ptr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { *this = Ptr(); }

    friend bool operator==(const Ptr& a, const Ptr& b) { return a.p_ == b.p_; }
    friend bool operator==(const Ptr& a, const T* b) { return a.p_ == b; }
    friend bool operator==(const Ptr& a, std::nullptr_t) { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};

// make<T>(args...) allocates a counted object and returns its first owning handle.
template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    return Ptr<T>(new T(std::forward<Args>(args)...));
}

template <class T, class U>
Ptr<T> cast(const Ptr<U>& p) {
    return Ptr<T>(dynamic_cast<T*>(p.get()));
}

}  // namespace engine
